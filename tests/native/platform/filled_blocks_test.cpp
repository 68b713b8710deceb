// Which parts of a picture hold anything: a turned layer leaves the output as it
// was wherever this answers no, so a texel above zero alpha must never be missed.
#include "platform/sdl/filled_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl/sdl_handles.h"

namespace rafilon {
namespace {

TEST(FilledBlocks, FindsEveryTexelAboveZeroAlphaAndNothingElse) {
    // 40 x 20: blocks of 16 in three columns and two rows, the last ones cut short.
    const SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(pixels);
    SDL_FillRect(pixels.get(), nullptr, 0);
    const auto put = [&](int x, int y, std::uint32_t colour) {
        static_cast<std::uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x] = colour;
    };
    put(17, 3, 0x01000000u);   // the faintest alpha
    put(39, 19, 0xFFD4AF37u);  // the last texel
    put(5, 18, 0x00FFFFFFu);   // a colour with no alpha
    // Made whole, or a band at a time as a large raster is made: bands of 7 rows
    // that straddle the blocks, each band a surface of its own with a spare row.
    const FilledBlocks whole(*pixels);
    FilledBlocks banded(40, 20);
    for (int top = 0; top < 20; top += 7) {
        const SurfaceHandle band(
            SDL_CreateRGBSurfaceWithFormat(0, 40, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(band);
        SDL_FillRect(band.get(), nullptr, 0xFFFFFFFFu);  // the spare row shows if it is read
        const int rows = std::min(7, 20 - top);
        SDL_Rect from{0, top, 40, rows};
        SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pixels.get(), &from, band.get(), nullptr);
        banded.add_band(*band, top, rows);
    }
    const struct {
        int x1, y1, x2, y2;
        bool any;
    } cases[] = {
        {17, 3, 18, 4, true},                                // the faint texel alone
        {0, 0, 17, 16, true},                                // reaching its block by one texel
        {0, 0, 16, 16, false},                               // the empty first block
        {0, 16, 32, 20, false},                              // colour without alpha
        {39, 19, 40, 20, true},                              // the last texel, in a short block
        {-50, -50, 0, 20, false},                            // beside the picture
        {48, 0, 90, 20, false},   {-50, -50, 90, 90, true},  // around the whole picture
        {20, 10, 20, 12, false},                             // an empty rectangle
    };
    for (const FilledBlocks* filled : {&whole, static_cast<const FilledBlocks*>(&banded)}) {
        for (const auto& c : cases) {
            EXPECT_EQ(filled->any(c.x1, c.y1, c.x2, c.y2), c.any)
                << (filled == &whole ? "whole " : "banded ") << c.x1 << "," << c.y1 << " to "
                << c.x2 << "," << c.y2;
        }
    }
}

}  // namespace
}  // namespace rafilon
