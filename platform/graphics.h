// Drawing on the portrait canvas: the app records each frame's sprites, shapes
// and text into this draw list, and a renderer draws the list (in the window,
// or offscreen for a picture). Nothing here touches pixels.
//
// Coordinates are canvas units. Angles are in degrees, counter-clockwise on
// screen (as the engine's sprites turn); pass a negative angle to turn
// clockwise. Alpha runs from 0 to 1.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rect.h"
#include "platform/types.h"

namespace rafilon {

enum class Blend { alpha, additive };
enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextShadow {
    double softness = 0, dx = 0, dy = 0, opacity = 0;
};

// The drawing state a command is drawn with, as the app last set it.
struct DrawState {
    Blend blend = Blend::alpha;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    TextShadow shadow;
};

struct SpriteInfo {
    int frames = 0;  // 0: no such sprite
    double width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
};

// The four corner colours of a box: top left, top right, bottom right, bottom left.
struct CornerColours {
    Colour top_left, top_right, bottom_right, bottom_left;
};
constexpr CornerColours all_corners(Colour c) {
    return {c, c, c, c};
}

struct DrawCommand {
    enum class Kind { sprite, sprite_tiled, rectangle, roundrect, circle, triangle, text };
    Kind kind = Kind::sprite;
    DrawState state;
    std::string sprite;
    int frame = 0;
    // Sprites, circles and text: (x, y); boxes: the corners (x, y) and (x2, y2);
    // triangles: three corners.
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    double xscale = 1, yscale = 1, angle = 0, radius = 0, alpha = 1;
    Colour tint = c_white;
    CornerColours colours = all_corners(c_white);
    bool outline = false;
    Text text;
};

// What the app font and the art tell drawing: each sprite's frames, size and
// origin, the width of one line of text at scale 1 and the height of a line.
struct DrawMetrics {
    std::unordered_map<std::string, SpriteInfo> sprites;
    std::function<double(const Text&)> line_width;  // empty: 20 units a code point
    double line_height = 48;
};

class Graphics {
  public:
    explicit Graphics(DrawMetrics metrics = {});

    // This frame's commands, in drawing order. clear() starts the next frame;
    // the drawing state carries over from frame to frame, as the engine's does.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }

    // The whole screen in canvas units: the canvas's own 720 x 1280 unless the
    // output is taller or wider than 9 : 16, where the canvas lies inside a
    // larger area. Backgrounds cover the screen; controls stay on the canvas.
    const Rect& screen() const { return screen_; }
    void set_screen(const Rect& screen) { screen_ = screen; }

    SpriteInfo sprite_info(const std::string& sprite) const;
    // Draws frame FRAME of SPRITE with its origin at (x, y).
    void draw_sprite(const std::string& sprite, int frame, double x, double y, double xscale = 1,
                     double yscale = 1, double angle = 0, Colour tint = c_white, double alpha = 1);
    // Repeats the frame over the whole screen, one copy placed with its origin at (x, y).
    void draw_sprite_tiled(const std::string& sprite, int frame, double x, double y,
                           double xscale = 1, double yscale = 1, Colour tint = c_white,
                           double alpha = 1);

    void draw_rectangle(const Rect& box, CornerColours colours, double alpha, bool outline);
    void draw_roundrect(const Rect& box, double radius, CornerColours colours, double alpha,
                        bool outline);
    void draw_circle(double x, double y, double radius, Colour colour, double alpha, bool outline);
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       Colour colour, double alpha, bool outline);

    // Text with the app font font_Universal: code points drawn left to right by
    // advance, no shaping or reordering; code 127 and U+06E6 draw nothing; a
    // newline starts the next line below. The corner colours span the text's box.
    void draw_text(double x, double y, std::u32string_view text, double xscale, double yscale,
                   double angle, CornerColours colours, double alpha);
    double text_width(std::u32string_view text) const;
    double text_height(const Text& text) const;

    // The state later commands are drawn with. The app's draw call sets it for
    // the frame; a control that needs other settings for a while uses the scopes
    // below, which put back what was set before.
    const DrawState& state() const { return state_; }
    void set_blend(Blend blend) { state_.blend = blend; }
    void set_text_align(HAlign halign, VAlign valign) {
        state_.halign = halign;
        state_.valign = valign;
    }
    void set_text_shadow(const TextShadow& shadow) { state_.shadow = shadow; }

  private:
    DrawCommand& add(DrawCommand::Kind kind);

    DrawMetrics metrics_;
    Rect screen_{0, 0, canvas_width, canvas_height};
    DrawState state_;
    std::vector<DrawCommand> commands_;
};

// Sets part of the drawing state for the life of the scope, then restores it.
class BlendScope {
  public:
    BlendScope(Graphics& gfx, Blend blend) : gfx_(gfx), saved_(gfx.state().blend) {
        gfx.set_blend(blend);
    }
    ~BlendScope() { gfx_.set_blend(saved_); }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;

  private:
    Graphics& gfx_;
    Blend saved_;
};

class TextAlignScope {
  public:
    TextAlignScope(Graphics& gfx, HAlign halign, VAlign valign)
        : gfx_(gfx), halign_(gfx.state().halign), valign_(gfx.state().valign) {
        gfx.set_text_align(halign, valign);
    }
    ~TextAlignScope() { gfx_.set_text_align(halign_, valign_); }
    TextAlignScope(const TextAlignScope&) = delete;
    TextAlignScope& operator=(const TextAlignScope&) = delete;

  private:
    Graphics& gfx_;
    HAlign halign_;
    VAlign valign_;
};

}  // namespace rafilon
