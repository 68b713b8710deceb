// The one place where the app's colours (24-bit, blue in the high byte) and its
// 0-1 alphas become SDL colours.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/types.h"

namespace rafilon {

inline Uint8 alpha_byte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color to_sdl_colour(Colour colour, float alpha) {
    return SDL_Color{static_cast<Uint8>(colour_red(colour)),
                     static_cast<Uint8>(colour_green(colour)),
                     static_cast<Uint8>(colour_blue(colour)), alpha_byte(alpha)};
}

}  // namespace rafilon
