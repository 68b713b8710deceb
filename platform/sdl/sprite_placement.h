// Where a sprite's raster lands on the output.
#pragma once

#include <SDL.h>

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

}  // namespace rafilon
