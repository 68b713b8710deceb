// Where a sprite's raster lands on the output.
#pragma once

#include <SDL.h>

#include <cmath>

#include "platform/graphics.h"
#include "platform/sdl/sprite_store.h"

namespace rafilon {

// A sprite drawn XSCALE x YSCALE times its size with its origin at (x, y), in
// output pixels; a negative scale mirrors it about its origin.
struct Placement {
    float left, top, width, height;
    SDL_RendererFlip flip;
};

Placement place(const SpriteInfo& info, float pixels_per_unit, float x, float y, float xscale,
                float yscale);

// Whether a raster placed AT lands pixel for pixel: unflipped, at its own
// size, on whole pixels.
bool pixel_for_pixel(const Placement& at, const Raster& raster);

// Within a pixel of the raster's own size, a drawing takes that size on whole
// pixels: a plain copy, sharp, and in the software renderer the cheapest blit.
void snap_to_raster(Placement& at, const Raster& raster);

// The output pixels a raster placed AT may draw on, turned ANGLE degrees
// counter-clockwise about CENTRE: its box and a pixel more each way (turned,
// two, for the filtering).
SDL_Rect drawn_bounds(const Placement& at, float angle, SDL_FPoint centre);

// Calls COPY(const Placement&) with each copy of a tiled raster over AREA,
// from FIRST (the copy that first reaches its top left) a step apart, each on
// whole pixels, so that no seam shows where two filtered edges meet.
template <class Copy>
void for_each_tile_copy(const SDL_FRect& first, const SDL_Rect& area, Copy&& copy) {
    const auto right = static_cast<float>(area.x + area.w);
    const auto bottom = static_cast<float>(area.y + area.h);
    for (float top = first.y; top < bottom; top += first.h) {
        for (float left = first.x; left < right; left += first.w) {
            copy(Placement{std::round(left), std::round(top), first.w, first.h, SDL_FLIP_NONE});
        }
    }
}

}  // namespace rafilon
