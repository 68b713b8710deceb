// Draws a frame's draw list with an SDL renderer onto the 720 x 1280 canvas:
// sprites with SDL_RenderCopyEx (filtered scaling and rotation about the origin,
// even in the software renderer), shapes and text as SDL_RenderGeometry
// triangles with a colour per vertex. Canvas units become the renderer's floats
// here, once.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/atlas_font.h"
#include "platform/sdl/sprite_store.h"

namespace rafilon {

// The four corner colours spread bilinearly over a box, with one alpha.
struct BoxGradient {
    float x1, y1, x2, y2;
    CornerColours colours;
    float alpha;
    SDL_Color at(float x, float y) const;
};

class SdlRenderer {
  public:
    // RENDERER must draw onto the canvas; SPRITES and FONT outlive this object.
    SdlRenderer(SDL_Renderer* renderer, const SpriteStore& sprites, AtlasFont& font);

    void draw(const std::vector<DrawCommand>& commands);

  private:
    void draw(const DrawCommand& c);
    void draw_sprite(const std::string& sprite, int frame, float x, float y, float xscale,
                     float yscale, float angle, Colour tint, float alpha);
    void draw_sprite_tiled(const std::string& sprite, int frame, float x, float y, float xscale,
                           float yscale, Colour tint, float alpha);
    void draw_roundrect(float x1, float y1, float x2, float y2, float radius, CornerColours colours,
                        float alpha, bool outline);
    void draw_circle(float x, float y, float radius, Colour colour, float alpha, bool outline);
    void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3, Colour colour,
                       float alpha, bool outline);
    void draw_text(float x, float y, const Text& text, float xscale, float yscale, float angle,
                   CornerColours colours, float alpha);
    SDL_Texture* frame_texture(const std::string& sprite, int frame, const Sprite*& found) const;
    void copy_frame(SDL_Texture* texture, const SpriteInfo& info, float x, float y, float xscale,
                    float yscale, float angle, Colour tint, float alpha);
    void fill(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              const BoxGradient& gradient);
    void fill_grid(const BoxGradient& gradient);
    void draw_geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices);

    SDL_Renderer* renderer_;
    const SpriteStore& sprites_;
    AtlasFont& font_;
    // The state of the command being drawn.
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    HAlign halign_ = HAlign::left;
    VAlign valign_ = VAlign::top;
    float shadow_softness_ = 0, shadow_dx_ = 0, shadow_dy_ = 0, shadow_opacity_ = 0;
    std::vector<SDL_Vertex> vertices_;  // reused from call to call
    std::vector<int> indices_;
};

}  // namespace rafilon
