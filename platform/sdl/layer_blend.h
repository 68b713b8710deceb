// Blends a picture's pixels (ARGB8888) onto an output surface's (ARGB8888, or
// XRGB8888 as a window's often is) as the software renderer's blitter does with BLEND or ADD and a
// colour and alpha modulation, to the byte, but several pixels at a time: the blitter takes a
// full-window layer one pixel at a time.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace rafilon {

struct LayerBlend {
    SDL_BlendMode mode;  // SDL_BLENDMODE_BLEND or SDL_BLENDMODE_ADD
    SDL_Color modulation;

    // Whether MODE is blended here.
    static bool takes(SDL_BlendMode mode) {
        return mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD;
    }
    // Whether an output of FORMAT is blended onto here: four bytes a pixel
    // with red, green and blue where ARGB8888 has them. The fourth byte of an
    // output without alpha is not shown, and the blend's red, green and blue
    // do not depend on it.
    static bool onto(const SDL_PixelFormat& format) {
        return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u &&
               format.Bmask == 0xFFu && (format.Amask == 0 || format.Amask == 0xFF000000u);
    }
};

// Blends ROWS rows of WIDTH pixels from SOURCE onto TARGET; the pitches are in bytes.
void blend_layer(const LayerBlend& blend, const std::uint8_t* source, int source_pitch,
                 std::uint8_t* target, int target_pitch, int width, int rows);

// A straight walk over a picture's texels (ARGB8888), each pixel taking the
// nearest: the texel at (u, v), 16.16 fixed point, then at (u + du, v + dv),
// and so on. Every texel walked over lies in the picture.
struct TexelWalk {
    const std::uint8_t* texels;
    int pitch;  // bytes
    std::int32_t u, v, du, dv;
};

// Blends COUNT pixels sampled along WALK onto the row of output pixels at
// TARGET, as blend_layer would blend them from a picture of the samples: each
// sample has its colour and, in the top byte, ALPHA[its alpha] (256 entries).
void blend_sampled(const LayerBlend& blend, const TexelWalk& walk, const std::uint32_t* alpha,
                   std::uint8_t* target, int count);

// Blends COUNT pixels of one SAMPLE (its alpha scaled already, as
// blend_sampled's) onto the row of output pixels at TARGET.
void blend_constant(const LayerBlend& blend, std::uint32_t sample, std::uint8_t* target, int count);

}  // namespace rafilon
