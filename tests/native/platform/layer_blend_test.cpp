// Our blend of a large layer must leave the output exactly as SDL's blitter
// would: every source alpha over varied colours, with and without modulation.
#include "platform/sdl/layer_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "platform/sdl/sdl_handles.h"

namespace rafilon {
namespace {

SurfaceHandle random_pixels(int width, int height, std::mt19937& random, bool alpha_by_column,
                            Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                                     y * pixels->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<std::uint32_t>(random());
            // Even rows: each alpha along the row; odd rows: runs of clear, opaque and mixed
            // pixels.
            const int run = (x / 8) % 3;
            const int alpha = y % 2 == 0 ? x % 256 : run == 0 ? 0 : run == 1 ? 255 : x % 256;
            if (alpha_by_column) {
                row[x] = (row[x] & 0xFFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
            }
        }
    }
    return pixels;
}

TEST(LayerBlend, MatchesSdlsBlitterByteForByte) {
    // 259 columns: each alpha once, and a few pixels past a whole group of four.
    constexpr int width = 259, height = 24;
    const SDL_Color modulations[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {212, 175, 55, 255},
        {212, 175, 55, 77},   {0, 0, 0, 255},       {255, 255, 255, 1},
    };
    // Onto an output with alpha, and onto a window's without, whose fourth byte is not shown.
    for (const Uint32 output : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
            for (const SDL_Color& m : modulations) {
                std::mt19937 random(7);
                const SurfaceHandle source = random_pixels(width, height, random, true);
                const SurfaceHandle expected = random_pixels(width, height, random, false, output);
                const std::uint32_t shown = expected->format->Amask ? 0xFFFFFFFFu : 0xFFFFFFu;
                // Blended whole, and in strips too narrow for more than one pixel at a time.
                const SurfaceHandle whole(SDL_DuplicateSurface(expected.get()));
                const SurfaceHandle strips(SDL_DuplicateSurface(expected.get()));
                ASSERT_TRUE(source && expected && whole && strips);
                SDL_SetSurfaceBlendMode(source.get(), mode);
                SDL_SetSurfaceColorMod(source.get(), m.r, m.g, m.b);
                SDL_SetSurfaceAlphaMod(source.get(), m.a);
                ASSERT_EQ(SDL_BlitSurface(source.get(), nullptr, expected.get(), nullptr), 0);
                const auto* from = static_cast<const std::uint8_t*>(source->pixels);
                blend_layer({mode, m}, from, source->pitch,
                            static_cast<std::uint8_t*>(whole->pixels), whole->pitch, width, height);
                for (int x = 0; x < width; x += 3) {
                    blend_layer({mode, m}, from + 4 * x, source->pitch,
                                static_cast<std::uint8_t*>(strips->pixels) + 4 * x, strips->pitch,
                                std::min(3, width - x), height);
                }
                for (const SDL_Surface* ours : {whole.get(), strips.get()}) {
                    for (int y = 0; y < height; ++y) {
                        const auto* want = reinterpret_cast<const std::uint32_t*>(
                            static_cast<const std::uint8_t*>(expected->pixels) +
                            y * expected->pitch);
                        const auto* got = reinterpret_cast<const std::uint32_t*>(
                            static_cast<const std::uint8_t*>(ours->pixels) + y * ours->pitch);
                        for (int x = 0; x < width; ++x) {
                            ASSERT_EQ(got[x] & shown, want[x] & shown)
                                << SDL_GetPixelFormatName(output) << " "
                                << (ours == whole.get() ? "whole" : "strips") << " mode " << mode
                                << " modulation " << int(m.r) << "," << int(m.g) << "," << int(m.b)
                                << "," << int(m.a) << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rafilon
