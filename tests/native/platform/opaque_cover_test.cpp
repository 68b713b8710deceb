// Where a picture hides what lies under it, and the parts of an area around it.
#include "platform/sdl/opaque_cover.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace rafilon {
namespace {

// SDL_Rect is a plain C struct with no equality of its own. GoogleTest's templates would not find
// this operator from their own namespace, so the tests compare inside EXPECT_TRUE and print the
// rectangle through text().
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string text(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// A picture drawn from ROWS, one character a pixel: '#' opaque, '+' nearly, '.' clear.
SurfaceHandle picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so the row offset is added before the
        // cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                                     y * pixels->pitch);
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // '+' has alpha 0xFE, one step below opaque, so a cover that accepts nearly full alpha
            // fails.
            row[x] = c == '#' ? 0xFF336699u : c == '+' ? 0xFE336699u : 0u;
        }
    }
    return pixels;
}

TEST(OpaqueCover, TheLargestRectangleOfWholeOpaqueBlocks) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int block;
        SDL_Rect rect;
    };
    // Area decides: the tall part's 2x4 = 8 pixels beat the top row's 5x1 = 5. With the gap, the
    // lower 5x2 = 10 beat the left 2x4 = 8, and the width is 5, not 6, because the short last
    // block counts only its real pixels.
    const Case cases[] = {
        {"nothing opaque", {"....", "....", "++++"}, 1, {0, 0, 0, 0}},
        {"all opaque", {"###", "###"}, 1, {0, 0, 3, 2}},
        {"a frame round an opaque middle",
         {"......", ".####.", ".####.", "......"},
         1,
         {1, 1, 4, 2}},
        {"a tall part beats a wide thin one",
         {"#####.", "##....", "##....", "##...."},
         1,
         {0, 0, 2, 4}},
        // Blocks of 2: a block with one pixel short of full alpha is left out;
        // the last column's blocks are one pixel wide.
        {"blocks", {"#####", "####+", "#####", "#####"}, 2, {0, 0, 4, 4}},
        {"a block with a gap", {"##.##", "#####", "#####", "#####"}, 2, {0, 2, 5, 2}},
    };
    for (const Case& c : cases) {
        const SurfaceHandle pixels = picture(c.rows);
        const SDL_Rect found = largest_opaque_rect(*pixels, c.block);
        EXPECT_TRUE(found == c.rect) << c.what << ": " << text(found);
    }
}

TEST(OpaqueCover, AnAreaLessAHoleInPartsThatDoNotOverlap) {
    const SDL_Rect area{0, 0, 10, 20};
    struct Case {
        const char* what;
        SDL_Rect hole;
        std::vector<SDL_Rect> parts;
    };
    // Parts are listed above, below, left, right, without empty ones; the side parts span only the
    // hole's rows. For "inside" they add up to 50 + 50 + 20 + 20 = 140, which is 200 less the
    // hole's 60. A hole starting at x = 10 only touches the area's edge, so the area stays whole.
    const Case cases[] = {
        {"inside", {2, 5, 6, 10}, {{0, 0, 10, 5}, {0, 15, 10, 5}, {0, 5, 2, 10}, {8, 5, 2, 10}}},
        {"across the top and a side", {-3, -4, 8, 10}, {{0, 6, 10, 14}, {5, 0, 5, 6}}},
        {"all of it", {-1, -1, 12, 22}, {}},
        {"beside it", {10, 0, 5, 5}, {area}},
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Rect> parts = around(area, c.hole);
        // A differing count must stop the test here, since the loop indexes both lists.
        ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i] == c.parts[i]) << c.what << " " << i << ": " << text(parts[i]);
        }
    }
}

}  // namespace
}  // namespace rafilon
