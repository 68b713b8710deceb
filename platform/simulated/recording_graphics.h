// Graphics that draws nothing and keeps the frame's draw commands, so headless
// runs cost little and any frame can be rasterised later by replaying them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"

namespace rafilon {

// One flat record serves for all kinds: kind tells which fields matter, and the others have
// neutral defaults (scale 1, alpha 1, angle 0, white). The sprite is held by name, so a replay
// needs a target that knows the same names.
struct DrawCommand {
    // The last three draw nothing themselves; they change state that later draws depend on. They
    // sit in the same list because a sprite recorded after a blend change must also be replayed
    // after it.
    enum class Kind {
        sprite,
        sprite_tiled,
        rectangle,
        roundrect,
        circle,
        triangle,
        text,
        blend,
        text_align,
        text_shadow
    };
    Kind kind = Kind::sprite;
    std::string sprite;
    int frame = 0;
    // Room for three points, as draw_triangle() needs; no call here passes more.
    float x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    float xscale = 1, yscale = 1, angle = 0, radius = 0, alpha = 1;
    Colour tint = c_white;
    CornerColours colours{c_white, c_white, c_white, c_white};
    bool outline = false;
    Blend blend = Blend::alpha;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    float shadow_softness = 0, shadow_dx = 0, shadow_dy = 0, shadow_opacity = 0;
    Text text;
};

// Replays recorded commands onto another Graphics, in order.
void replay(const std::vector<DrawCommand>& commands, Graphics& target);

// The draw and set calls are the ones to record. The queries sprite_info(), text_width() and
// text_height() are const and leave the list as it is, so measuring text adds no command.
class RecordingGraphics : public Graphics {
  public:
    // SPRITES gives each sprite's frames, size and origin; MEASURE the width of a
    // one-line text at scale 1 (both optional: tests may leave them out).
    explicit RecordingGraphics(std::unordered_map<std::string, SpriteInfo> sprites = {},
                               TextMeasure measure = {}, float line_height = 48);

    // Refers to the live list, which further recording or clear() changes; copy it to keep a
    // frame.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Drops state commands along with the draws: a blend set before this call is no longer in the
    // list, so a later replay starts from whatever state its target has.
    void clear() { commands_.clear(); }

    SpriteInfo sprite_info(const std::string& sprite) const override;
    void draw_sprite(const std::string& sprite, int frame, float x, float y, float xscale,
                     float yscale, float angle, Colour tint, float alpha) override;
    void draw_sprite_tiled(const std::string& sprite, int frame, float x, float y, float xscale,
                           float yscale, Colour tint, float alpha) override;
    void draw_rectangle(float x1, float y1, float x2, float y2, CornerColours colours, float alpha,
                        bool outline) override;
    void draw_roundrect(float x1, float y1, float x2, float y2, float radius, CornerColours colours,
                        float alpha, bool outline) override;
    void draw_circle(float x, float y, float radius, Colour colour, float alpha,
                     bool outline) override;
    void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3, Colour colour,
                       float alpha, bool outline) override;
    void set_blend(Blend blend) override;
    void set_text_align(HAlign halign, VAlign valign) override;
    void set_text_shadow(float softness, float dx, float dy, float opacity) override;
    void draw_text(float x, float y, const Text& text, float xscale, float yscale, float angle,
                   CornerColours colours, float alpha) override;
    float text_width(const Text& text) const override;
    float text_height(const Text& text) const override;

  private:
    DrawCommand& add(DrawCommand::Kind kind);
    std::vector<DrawCommand> commands_;
    std::unordered_map<std::string, SpriteInfo> sprites_;
    TextMeasure measure_;
    float line_height_;
};

}  // namespace rafilon
