/*
 * Keeps drawing calls as a list of DrawCommand records without drawing anything, and can play such
 * a list into another Graphics. Each drawing or setting method appends one record through add()
 * and fills in the fields its kind uses; replay() reads the same fields back, so the two sides
 * must agree on them. Blend, text alignment and text shadow are records of their own, and their
 * place in the list alone tells which drawings they affect. Questions about sprites and text are
 * answered from what the constructor was given.
 */
#include "platform/simulated/recording_graphics.h"

#include <algorithm>

namespace rafilon {

// MEASURE gives the width of a single line and may be empty, in which case text_width() counts 20
// a character.
RecordingGraphics::RecordingGraphics(std::unordered_map<std::string, SpriteInfo> sprites,
                                     TextMeasure measure, float line_height)
    : sprites_(std::move(sprites)), measure_(std::move(measure)), line_height_(line_height) {
    // Room for the first 256 records without the list having to move as it grows.
    commands_.reserve(256);
}

// The reference holds only until the next add(), which may move the list. Fields the caller does
// not set keep the defaults of DrawCommand.
DrawCommand& RecordingGraphics::add(DrawCommand::Kind kind) {
    commands_.emplace_back();
    commands_.back().kind = kind;
    return commands_.back();
}

// An unknown name is no error: it gives a default SpriteInfo.
SpriteInfo RecordingGraphics::sprite_info(const std::string& sprite) const {
    const auto found = sprites_.find(sprite);
    return found == sprites_.end() ? SpriteInfo{} : found->second;
}

void RecordingGraphics::draw_sprite(const std::string& sprite, int frame, float x, float y,
                                    float xscale, float yscale, float angle, Colour tint,
                                    float alpha) {
    // Values are recorded as passed, with no check that the sprite or the frame exists.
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

void RecordingGraphics::draw_sprite_tiled(const std::string& sprite, int frame, float x, float y,
                                          float xscale, float yscale, Colour tint, float alpha) {
    // There is no angle for tiles; the field keeps its default, and replay() does not pass it on
    // for this kind.
    DrawCommand& c = add(DrawCommand::Kind::sprite_tiled);
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.tint = tint;
    c.alpha = alpha;
}

void RecordingGraphics::draw_rectangle(float x1, float y1, float x2, float y2,
                                       CornerColours colours, float alpha, bool outline) {
    // The first corner goes into x and y, which the kinds with a single point use too, and the
    // other into x2 and y2. The corners are not put in order.
    DrawCommand& c = add(DrawCommand::Kind::rectangle);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colours = colours;
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingGraphics::draw_roundrect(float x1, float y1, float x2, float y2, float radius,
                                       CornerColours colours, float alpha, bool outline) {
    DrawCommand& c = add(DrawCommand::Kind::roundrect);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.radius = radius;
    c.colours = colours;
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingGraphics::draw_circle(float x, float y, float radius, Colour colour, float alpha,
                                    bool outline) {
    // A shape of one colour keeps it in tint, as sprites do; colours is for the kinds that take a
    // colour per corner.
    DrawCommand& c = add(DrawCommand::Kind::circle);
    c.x = x;
    c.y = y;
    c.radius = radius;
    c.tint = colour;
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingGraphics::draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                      Colour colour, float alpha, bool outline) {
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

void RecordingGraphics::set_blend(Blend blend) {
    // Holds for what follows it in the list, until the next blend record.
    add(DrawCommand::Kind::blend).blend = blend;
}

void RecordingGraphics::set_text_align(HAlign halign, VAlign valign) {
    DrawCommand& c = add(DrawCommand::Kind::text_align);
    c.halign = halign;
    c.valign = valign;
}

void RecordingGraphics::set_text_shadow(float softness, float dx, float dy, float opacity) {
    // A text record carries no shadow or alignment of its own, so a part cut from the list loses
    // the settings made before it.
    DrawCommand& c = add(DrawCommand::Kind::text_shadow);
    c.shadow_softness = softness;
    c.shadow_dx = dx;
    c.shadow_dy = dy;
    c.shadow_opacity = opacity;
}

void RecordingGraphics::draw_text(float x, float y, const Text& text, float xscale, float yscale,
                                  float angle, CornerColours colours, float alpha) {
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

float RecordingGraphics::text_width(const Text& text) const {
    float widest = 0;
    std::size_t start = 0;
    // The end is included so that an empty text, or the empty line after a last newline, still
    // gets its turn; start then passes the size and the loop ends. Without a measure, lines of 2
    // and 3 characters give 40 and 60, and the result is 60.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == Text::npos) {
            end = text.size();
        }
        const Text line = text.substr(start, end - start);
        widest =
            std::max(widest, measure_ ? measure_(line) : 20.0f * static_cast<float>(line.size()));
        start = end + 1;
    }
    return widest;
}

float RecordingGraphics::text_height(const Text& text) const {
    // One line more than there are newlines: an empty text is one line high, and a newline at the
    // end adds a line.
    const auto lines = std::count(text.begin(), text.end(), U'\n') + 1;
    return line_height_ * static_cast<float>(lines);
}

// Makes the recorded calls again on TARGET, in order. TARGET must not be the recorder that owns
// COMMANDS, as it would add to the list while the loop reads it. Afterwards TARGET is left with
// the last blend, alignment and shadow replayed.
void replay(const std::vector<DrawCommand>& commands, Graphics& target) {
    using Kind = DrawCommand::Kind;
    for (const DrawCommand& c : commands) {
        // There is no default case, so a kind without a case here is passed over silently; a new
        // kind needs one besides its recording method.
        switch (c.kind) {
            case Kind::sprite:
                target.draw_sprite(c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.tint,
                                   c.alpha);
                break;
            case Kind::sprite_tiled:
                target.draw_sprite_tiled(c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.tint,
                                         c.alpha);
                break;
            case Kind::rectangle:
                target.draw_rectangle(c.x, c.y, c.x2, c.y2, c.colours, c.alpha, c.outline);
                break;
            case Kind::roundrect:
                target.draw_roundrect(c.x, c.y, c.x2, c.y2, c.radius, c.colours, c.alpha,
                                      c.outline);
                break;
            case Kind::circle:
                // The single colour comes back out of tint, where draw_circle() put it; the same
                // goes for triangles.
                target.draw_circle(c.x, c.y, c.radius, c.tint, c.alpha, c.outline);
                break;
            case Kind::triangle:
                target.draw_triangle(c.x, c.y, c.x2, c.y2, c.x3, c.y3, c.tint, c.alpha, c.outline);
                break;
            case Kind::text:
                target.draw_text(c.x, c.y, c.text, c.xscale, c.yscale, c.angle, c.colours, c.alpha);
                break;
            case Kind::blend:
                target.set_blend(c.blend);
                break;
            case Kind::text_align:
                target.set_text_align(c.halign, c.valign);
                break;
            case Kind::text_shadow:
                target.set_text_shadow(c.shadow_softness, c.shadow_dx, c.shadow_dy,
                                       c.shadow_opacity);
                break;
        }
    }
}

}  // namespace rafilon
