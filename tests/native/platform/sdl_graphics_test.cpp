// Shapes, blending and sprites drawn on the offscreen canvas, checked at a few pixels.
#include "platform/sdl/sdl_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_colour.h"
#include "tests/native/platform/offscreen_canvas.h"

namespace rafilon {
namespace {

using testing::OffscreenCanvas;
using testing::pixel;

// Compares red, green and blue one by one, each at most the tolerance away. Alpha is not looked
// at, so a cleared pixel matches black whatever its alpha. The channels become int before the
// subtraction, so a darker pixel gives a negative difference instead of wrapping round.
MATCHER_P4(IsRgb, r, g, b, tolerance, "") {
    return std::abs(arg.r - r) <= tolerance && std::abs(arg.g - g) <= tolerance &&
           std::abs(arg.b - b) <= tolerance;
}

TEST(ColourBoundary, BlueInTheHighByteBecomesSdlRgb) {
    const SDL_Color c = to_sdl_colour(make_colour(200, 100, 50), 0.5f);
    EXPECT_EQ(c.r, 200);
    EXPECT_EQ(c.g, 100);
    EXPECT_EQ(c.b, 50);
    // Half of 255 is 127.5, which has to round up to 128, not be cut to 127.
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(to_sdl_colour(c_white, 7).a, 255);  // alpha clamps
    EXPECT_EQ(to_sdl_colour(c_white, -1).a, 0);

    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    t.g().draw_rectangle({10, 10, 50, 50}, all_corners(make_colour(200, 100, 50)), 1, false);
    const auto shot = t.picture();
    EXPECT_THAT(pixel(shot.get(), 30, 30), IsRgb(200, 100, 50, 0));
    EXPECT_THAT(pixel(shot.get(), 70, 30), IsRgb(0, 0, 0, 0));  // cleared canvas
}

TEST(Shapes, CornerColoursSpreadOverTheBox) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    // The order is clockwise from the top left: top left, top right, bottom right, bottom left.
    const CornerColours corners{make_colour(255, 0, 0), make_colour(0, 255, 0),
                                make_colour(0, 0, 255), make_colour(255, 255, 255)};
    t.g().draw_rectangle({100, 100, 300, 300}, corners, 1, false);
    t.g().draw_roundrect({400, 100, 600, 300}, 30, corners, 1, false);
    const auto shot = t.picture();
    for (int left : {100, 400}) {
        // With a radius of 30, a probe 30 in on both axes sits at the centre of the corner's arc
        // and is covered. It is further into the gradient than 3 would be, which the tolerance of
        // 60 allows for. The clear pixel checked last, (401, 101), is about 41 away from the arc's
        // centre at (430, 130).
        const int near = left == 100 ? 3 : 30;  // inside the rounded corner
        EXPECT_THAT(pixel(shot.get(), left + near, 100 + near), IsRgb(255, 0, 0, 60)) << left;
        EXPECT_THAT(pixel(shot.get(), left + 200 - near, 100 + near), IsRgb(0, 255, 0, 60)) << left;
        EXPECT_THAT(pixel(shot.get(), left + 200 - near, 300 - near), IsRgb(0, 0, 255, 60)) << left;
        EXPECT_THAT(pixel(shot.get(), left + near, 300 - near), IsRgb(255, 255, 255, 60)) << left;
        // The middle is the mean of all four corners: each channel is 255 in two of them and 0 in
        // the other two, so 510 / 4 gives about 128. A box split into two triangles along a
        // diagonal would mix just two corners here and fail.
        EXPECT_THAT(pixel(shot.get(), left + 100, 200), IsRgb(128, 128, 128, 20)) << left;
    }
    // The rounded corner itself stays clear.
    EXPECT_THAT(pixel(shot.get(), 401, 101), IsRgb(0, 0, 0, 0));
}

TEST(Shapes, OutlinesLeaveTheInsideAndFilledShapesCoverIt) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    g.draw_rectangle({100, 100, 200, 200}, all_corners(c_white), 1, true);
    g.draw_roundrect({300, 100, 400, 200}, 20, all_corners(c_white), 1, true);
    g.draw_circle(150, 400, 50, c_white, 1, true);
    g.draw_circle(350, 400, 50, c_white, 1, false);
    g.draw_triangle(100, 700, 200, 500, 300, 700, c_white, 1, true);
    g.draw_triangle(400, 700, 500, 500, 600, 700, c_white, 1, false);
    const auto shot = t.picture();
    EXPECT_THAT(pixel(shot.get(), 150, 100), IsRgb(255, 255, 255, 0));  // rectangle edge
    EXPECT_THAT(pixel(shot.get(), 150, 150), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 350, 100), IsRgb(255, 255, 255, 0));  // roundrect edge
    EXPECT_THAT(pixel(shot.get(), 350, 150), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 150, 400), IsRgb(0, 0, 0, 0));  // circle outline's inside
    // The circle ends at x 200, one pixel further right. A curved edge may cover a pixel in part,
    // so it need only be clearly lit.
    EXPECT_GT(pixel(shot.get(), 199, 400).r, 100);
    EXPECT_THAT(pixel(shot.get(), 350, 400), IsRgb(255, 255, 255, 0));
    // At y 650 the triangle's sides are at x 125 and 275, so x 200 is well away from both lines.
    EXPECT_THAT(pixel(shot.get(), 200, 650), IsRgb(0, 0, 0, 0));  // triangle outline's inside
    EXPECT_GT(pixel(shot.get(), 200, 699).r, 100);
    EXPECT_THAT(pixel(shot.get(), 500, 650), IsRgb(255, 255, 255, 0));
}

TEST(Blending, AlphaMixesAndAdditiveAdds) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    g.draw_rectangle({0, 0, 200, 100}, all_corners(make_colour(100, 0, 0)), 1, false);
    // Half opacity keeps half of what lies beneath: 100 * 0.5 = 50 red and 200 * 0.5 = 100 green.
    g.draw_rectangle({0, 0, 100, 100}, all_corners(make_colour(0, 200, 0)), 0.5f, false);
    g.set_blend(Blend::additive);
    // At full opacity alpha blending would hide the red; adding keeps it, giving (100, 200, 0).
    g.draw_rectangle({100, 0, 200, 100}, all_corners(make_colour(0, 200, 0)), 1, false);
    g.draw_sprite("bar", 0, 300, 50, 1, 1, 0, c_white, 1);
    // Adds 128 red to the frame below: the white half is already at 255 and stays there, the blue
    // half becomes (128, 0, 255).
    g.draw_sprite("bar", 1, 300, 50, 1, 1, 0, c_white, 0.5f);
    // Nothing is rendered until picture(), so a queued command has to keep the blend that was set
    // when it was drawn; this reset must not reach back to the additive ones.
    g.set_blend(Blend::alpha);
    const auto shot = t.picture();
    EXPECT_THAT(pixel(shot.get(), 50, 50), IsRgb(50, 100, 0, 2));
    EXPECT_THAT(pixel(shot.get(), 150, 50), IsRgb(100, 200, 0, 2));
    EXPECT_THAT(pixel(shot.get(), 310, 50), IsRgb(255, 255, 255, 2));  // saturates
    EXPECT_THAT(pixel(shot.get(), 330, 50), IsRgb(128, 0, 255, 3));
}

TEST(Sprites, OriginScaleRotationTintAndFrames) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    const SpriteInfo info = g.sprite_info("bar");
    EXPECT_EQ(info.frames, 2);
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 20);
    EXPECT_EQ(info.origin_y, 10);
    EXPECT_EQ(g.sprite_info("nothing").frames, 0);

    // White spans x 100 to 140 and blue 140 to 180. The origin's y of 10 puts the rows at 90 to
    // 110.
    g.draw_sprite("bar", 0, 100, 100, 2, 1, 0, c_white, 1);   // 80 wide from x 100
    // Positive angles turn counter-clockwise on the screen: the white half lies 0 to 20 above the
    // origin, the blue half 20 to 40.
    g.draw_sprite("bar", 0, 300, 300, 1, 1, 90, c_white, 1);  // points up from (300, 300)
    g.draw_sprite("bar", 0, 500, 300, 1, 1, -90, make_colour(255, 0, 0), 1);  // points down, red
    g.draw_sprite("bar", 3, 100, 500, 1, 1, 0, c_white, 0.5f);  // frame 3 wraps to frame 1
    // White now spans x 280 to 300 and blue 260 to 280, with nothing right of the origin.
    g.draw_sprite("bar", 0, 300, 500, -1, 1, 0, c_white, 1);    // mirrored about the origin
    g.draw_sprite("nothing", 0, 0, 0, 1, 1, 0, c_white, 1);     // no such sprite: nothing
    const auto shot = t.picture();
    auto at = [&](int x, int y) { return pixel(shot.get(), x, y); };
    EXPECT_THAT(at(120, 95), IsRgb(255, 255, 255, 0));
    EXPECT_THAT(at(160, 105), IsRgb(0, 0, 255, 0));
    EXPECT_THAT(at(185, 100), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(at(95, 100), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(at(300, 290), IsRgb(255, 255, 255, 8));
    EXPECT_THAT(at(300, 270), IsRgb(0, 0, 255, 8));
    EXPECT_THAT(at(300, 310), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(at(330, 300), IsRgb(0, 0, 0, 0));
    EXPECT_THAT(at(500, 310), IsRgb(255, 0, 0, 8));  // white times the red tint
    EXPECT_THAT(at(500, 330), IsRgb(0, 0, 0, 8));    // blue times red
    EXPECT_THAT(at(120, 500), IsRgb(128, 0, 0, 2));
    EXPECT_THAT(at(290, 500), IsRgb(255, 255, 255, 0));
    EXPECT_THAT(at(270, 500), IsRgb(0, 0, 255, 0));
    EXPECT_THAT(at(310, 500), IsRgb(0, 0, 0, 0));
}

TEST(Sprites, TiledCoversTheCanvasFromThePlacedCopy) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    t.g().draw_sprite_tiled("bar", 0, 5, 13, 1, 1, c_white, 1);  // copies' tops at 3 + 20k
    const auto shot = t.picture();
    struct Column {
        int x;
        bool white;
    };
    // Left edges are at 5 + 40k, each copy 20 white then 20 blue. Column 2 is in the blue half of
    // the copy starting at -35; 695 and 715 are in the two halves of the one starting at 685.
    for (const Column& c : {Column{2, false}, Column{15, true}, Column{35, false},
                            Column{695, true}, Column{715, false}}) {
        // Row 0 needs a copy starting above the canvas, at -17; row 1279 is in the one whose top
        // is at 1263.
        for (int y : {0, 10, 1279}) {
            EXPECT_THAT(pixel(shot.get(), c.x, y),
                        c.white ? IsRgb(255, 255, 255, 0) : IsRgb(0, 0, 255, 0))
                << c.x << "," << y;
        }
    }
}

}  // namespace
}  // namespace rafilon
