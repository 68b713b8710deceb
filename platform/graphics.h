// Drawing on the portrait canvas: sprites, shapes, blending and text.
//
// Angles are in degrees, counter-clockwise on screen (as the engine's sprites
// turn); pass a negative angle to turn clockwise. Alpha runs from 0 to 1.
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

namespace rafilon {

enum class Blend { alpha, additive };
enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct SpriteInfo {
    int frames = 0;  // 0: no such sprite
    float width = 0, height = 0;
    float origin_x = 0, origin_y = 0;
};

// The four corner colours of a box: top left, top right, bottom right, bottom left.
struct CornerColours {
    Colour top_left, top_right, bottom_right, bottom_left;
};
constexpr CornerColours all_corners(Colour c) {
    return {c, c, c, c};
}

// The width of one line of text at scale 1, as the app font measures it.
using TextMeasure = std::function<float(const Text&)>;

class Graphics {
  public:
    virtual ~Graphics() = default;

    virtual SpriteInfo sprite_info(const std::string& sprite) const = 0;
    // Draws frame FRAME of SPRITE with its origin at (x, y).
    virtual void draw_sprite(const std::string& sprite, int frame, float x, float y,
                             float xscale = 1, float yscale = 1, float angle = 0,
                             Colour tint = c_white, float alpha = 1) = 0;
    // Repeats the frame over the whole canvas, one copy placed with its origin at (x, y).
    virtual void draw_sprite_tiled(const std::string& sprite, int frame, float x, float y,
                                   float xscale = 1, float yscale = 1, Colour tint = c_white,
                                   float alpha = 1) = 0;

    virtual void draw_rectangle(float x1, float y1, float x2, float y2, CornerColours colours,
                                float alpha, bool outline) = 0;
    virtual void draw_roundrect(float x1, float y1, float x2, float y2, float radius,
                                CornerColours colours, float alpha, bool outline) = 0;
    virtual void draw_circle(float x, float y, float radius, Colour colour, float alpha,
                             bool outline) = 0;
    virtual void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                               Colour colour, float alpha, bool outline) = 0;
    virtual void set_blend(Blend blend) = 0;

    // Text with the app font font_Universal: code points drawn left to right by
    // advance, no shaping or reordering; code 127 and U+06E6 draw nothing; a
    // newline starts the next line below. The corner colours span the text's box.
    virtual void set_text_align(HAlign halign, VAlign valign) = 0;
    virtual void set_text_shadow(float softness, float dx, float dy, float opacity) = 0;
    virtual void draw_text(float x, float y, const Text& text, float xscale, float yscale,
                           float angle, CornerColours colours, float alpha) = 0;
    virtual float text_width(const Text& text) const = 0;
    virtual float text_height(const Text& text) const = 0;
};

}  // namespace rafilon
