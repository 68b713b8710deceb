/*
 * Turns a sprite's size, origin and signed scale into a box on the output and fits that box to a
 * raster. The box from place is unrounded; snap_to_raster may move it onto whole pixels, after
 * which an unflipped one passes the exact comparisons of pixel_for_pixel.
 */
#include "platform/sdl/sprite_placement.h"

#include <cmath>

#include "platform/sdl/tile_mask.h"
#include "platform/sdl/turned_layer.h"

namespace rafilon {

Placement place(const SpriteInfo& info, float pixels_per_unit, float x, float y, float xscale,
                float yscale) {
    const float sx = std::fabs(xscale) * pixels_per_unit, sy = std::fabs(yscale) * pixels_per_unit;
    const auto width = static_cast<float>(info.width), height = static_cast<float>(info.height);
    const auto origin_x = static_cast<float>(info.origin_x);
    const auto origin_y = static_cast<float>(info.origin_y);
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    // Mirrored, the origin is measured from the opposite edge so that it stays at (x, y): width
    // 100, origin 30 and scale -1 at one pixel per unit put the left edge at x - 70.
    return Placement{x - (xscale >= 0 ? origin_x : width - origin_x) * sx,
                     y - (yscale >= 0 ? origin_y : height - origin_y) * sy, width * sx, height * sy,
                     static_cast<SDL_RendererFlip>(flip)};
}

bool pixel_for_pixel(const Placement& at, const Raster& raster) {
    return at.flip == SDL_FLIP_NONE && at.width == static_cast<float>(raster.width) &&
           at.height == static_cast<float>(raster.height) && at.left == std::round(at.left) &&
           at.top == std::round(at.top);
}

void snap_to_raster(Placement& at, const Raster& raster) {
    // Both sides must be close, or nothing changes; the flip is kept either way.
    if (std::fabs(at.width - static_cast<float>(raster.width)) <= 1 &&
        std::fabs(at.height - static_cast<float>(raster.height)) <= 1) {
        at.left = std::round(at.left);
        at.top = std::round(at.top);
        at.width = static_cast<float>(raster.width);
        at.height = static_cast<float>(raster.height);
    }
}

SDL_Rect drawn_bounds(const Placement& at, float angle, SDL_FPoint centre) {
    const SDL_FRect box{at.left, at.top, at.width, at.height};
    return angle == 0 ? outward(box, 1) : grown(turned_bounds(box, angle, centre), 2);
}

}  // namespace rafilon
