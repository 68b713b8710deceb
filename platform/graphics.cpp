/*
 * Records drawing calls as a list of commands for a renderer to draw later, and answers questions
 * of size from the metrics it was given. Every drawing method goes through add(), directly or by
 * way of another one, so each command carries the drawing state in force when it was recorded.
 * Values are stored as they are passed, without clamping or checking that a sprite exists.
 */
#include "platform/graphics.h"

#include <algorithm>

namespace rafilon {

Graphics::Graphics(DrawMetrics metrics) : metrics_(std::move(metrics)) {
    // Room for 256 commands up front; clearing the list each frame keeps the capacity, so ordinary
    // frames need not allocate for the list itself.
    commands_.reserve(256);
}

// The state is copied in, so later changes to blend, alignment or shadow leave recorded commands
// alone. The reference holds only until the next command is added, which may move the list.
DrawCommand& Graphics::add(DrawCommand::Kind kind) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.state = state_;
    return c;
}

SpriteInfo Graphics::sprite_info(const std::string& sprite) const {
    const auto found = metrics_.sprites.find(sprite);
    // An unknown name gives a default SpriteInfo, whose frame count of 0 marks it as missing.
    return found == metrics_.sprites.end() ? SpriteInfo{} : found->second;
}

void Graphics::draw_sprite(const std::string& sprite, int frame, double x, double y, double xscale,
                           double yscale, double angle, Colour tint, double alpha) {
    DrawCommand& c = add(DrawCommand::Kind::sprite);
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.tint = tint;
    c.alpha = alpha;
}

void Graphics::draw_sprite_tiled(const std::string& sprite, int frame, double x, double y,
                                 double xscale, double yscale, Colour tint, double alpha) {
    draw_sprite(sprite, frame, x, y, xscale, yscale, 0, tint, alpha);
    // Relabels the command draw_sprite has just appended, which is therefore the last in the list.
    commands_.back().kind = DrawCommand::Kind::sprite_tiled;
}

void Graphics::draw_rectangle(const Rect& box, CornerColours colours, double alpha, bool outline) {
    draw_roundrect(box, 0, colours, alpha, outline);
    // A rectangle is recorded as a rounded one of radius 0, then relabelled the same way.
    commands_.back().kind = DrawCommand::Kind::rectangle;
}

void Graphics::draw_roundrect(const Rect& box, double radius, CornerColours colours, double alpha,
                              bool outline) {
    DrawCommand& c = add(DrawCommand::Kind::roundrect);
    c.x = box.left;
    c.y = box.top;
    c.x2 = box.right;
    c.y2 = box.bottom;
    c.radius = radius;
    c.colours = colours;
    c.alpha = alpha;
    c.outline = outline;
}

void Graphics::draw_circle(double x, double y, double radius, Colour colour, double alpha,
                           bool outline) {
    DrawCommand& c = add(DrawCommand::Kind::circle);
    c.x = x;
    c.y = y;
    c.radius = radius;
    // The one colour travels in tint; the corner colours keep their default white.
    c.tint = colour;
    c.alpha = alpha;
    c.outline = outline;
}

void Graphics::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                             Colour colour, double alpha, bool outline) {
    DrawCommand& c = add(DrawCommand::Kind::triangle);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.x3 = x3;
    c.y3 = y3;
    c.tint = colour;
    c.alpha = alpha;
    c.outline = outline;
}

void Graphics::draw_text(double x, double y, std::u32string_view text, double xscale, double yscale,
                         double angle, CornerColours colours, double alpha) {
    DrawCommand& c = add(DrawCommand::Kind::text);
    c.x = x;
    c.y = y;
    c.text = text;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.colours = colours;
    c.alpha = alpha;
}

double Graphics::text_width(std::u32string_view text) const {
    double widest = 0;
    std::size_t start = 0;
    // The <= lets empty text, or the empty line after a final newline, be measured once; start
    // then passes the size and ends the loop. Without a line_width function, "ab\nabc" measures 40
    // and 60, so the result is 60.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string_view::npos) {
            end = text.size();
        }
        const Text line(text.substr(start, end - start));
        widest = std::max(widest, metrics_.line_width ? metrics_.line_width(line)
                                                      : 20.0 * static_cast<double>(line.size()));
        start = end + 1;
    }
    return widest;
}

double Graphics::text_height(const Text& text) const {
    // Lines are newlines plus one: two lines at the default height of 48 give 96, and empty text
    // still takes one line.
    const auto lines = std::count(text.begin(), text.end(), U'\n') + 1;
    return metrics_.line_height * static_cast<double>(lines);
}

}  // namespace rafilon
