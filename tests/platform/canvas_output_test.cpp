// The canvas on outputs of other sizes (drawn at the output's resolution,
// letterboxed), art rasterised only when first drawn, and frames drawn from
// pictures of the runs that did not change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/baked_runs.h"
#include "platform/sdl/canvas.h"
#include "tests/platform/offscreen_canvas.h"

namespace rafilon {
namespace {

using testing::OffscreenCanvas;
using testing::pixel;

MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

TEST(CanvasOutput, WindowSizedOutputScalesEveryKindOfDrawing) {
    OffscreenCanvas t(405, 720);  // the default window: 0.5625 pixels a unit
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    g.draw_rectangle({0, 0, 360, 640}, all_corners(make_colour(255, 0, 0)), 1, false);
    g.draw_sprite("bar", 0, 400, 800, 2, 2);  // 80 x 40 units from (400, 780)
    g.draw_circle(600, 200, 80, make_colour(0, 255, 0), 1, false);
    const auto shot = t.picture();
    ASSERT_EQ(shot->w, 405);
    EXPECT_THAT(pixel(shot.get(), 200, 358), IsRgb(255, 0, 0));  // canvas (356, 636)
    EXPECT_THAT(pixel(shot.get(), 204, 362), IsRgb(0, 0, 0));
    // The sprite's white half from x 225 to 247, its blue half to 270, rows 439 to 461.
    EXPECT_THAT(pixel(shot.get(), 230, 450), IsRgb(255, 255, 255));
    EXPECT_THAT(pixel(shot.get(), 262, 450), IsRgb(0, 0, 255));
    EXPECT_THAT(pixel(shot.get(), 275, 450), IsRgb(0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 230, 465), IsRgb(0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 337, 112), IsRgb(0, 255, 0));  // the circle's centre
    EXPECT_THAT(pixel(shot.get(), 337, 161), IsRgb(0, 0, 0));    // 49 px below: outside
    // The sprite was rasterised at the size drawn: 45 x 23 pixels for 80 x 40 units.
    EXPECT_EQ(t.canvas->sprites().raster_count(), 1u);
}

TEST(CanvasOutput, WiderOutputLetterboxesTheCanvasBetweenBars) {
    OffscreenCanvas t(500, 720);  // the canvas 405 wide, 48 pixels in
    ASSERT_TRUE(t.canvas) << t.error;
    t.g().draw_sprite_tiled("bar", 0, 0, 10, 1, 1);
    t.g().draw_rectangle({-100, 100, 820, 200}, all_corners(make_colour(255, 0, 0)), 1, false);
    const auto shot = t.picture();
    const SDL_Color bar{12, 16, 32, 255};
    for (int y : {0, 30, 719}) {
        EXPECT_THAT(pixel(shot.get(), 47, y), IsRgb(bar.r, bar.g, bar.b)) << y;
        EXPECT_THAT(pixel(shot.get(), 453, y), IsRgb(bar.r, bar.g, bar.b)) << y;
    }
    EXPECT_THAT(pixel(shot.get(), 48, 30), IsRgb(255, 255, 255));  // the first tile's white half
    EXPECT_THAT(pixel(shot.get(), 60, 30), IsRgb(0, 0, 255));
    EXPECT_THAT(pixel(shot.get(), 48, 80), IsRgb(255, 0, 0));  // the rectangle, clipped
    EXPECT_THAT(pixel(shot.get(), 452, 80), IsRgb(255, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 30, 80), IsRgb(bar.r, bar.g, bar.b));
}

TEST(CanvasArt, RasterisedWhenFirstDrawnAtEachScaleOnce) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    const SpriteStore& store = t.canvas->sprites();
    EXPECT_EQ(store.raster_count(), 0u);  // start-up reads sizes only
    EXPECT_EQ(t.g().sprite_info("bar").width, 40);
    t.g().draw_sprite("bar", 0, 100, 100);
    t.picture();
    t.picture();
    EXPECT_EQ(store.raster_count(), 1u);
    t.g().draw_sprite("bar", 3, 100, 200, 2, 2);  // frame 3 wraps to frame 1
    t.g().draw_sprite_tiled("bar", 1, 0, 0, 2, 2);
    t.picture();
    EXPECT_EQ(store.raster_count(), 2u);
    // A scale that animates takes a few rasters, not one a frame.
    for (int step = 0; step < 40; ++step) {
        t.g().clear();
        t.g().draw_sprite("bar", 0, 300, 300, 1.1 + step * 0.05, 1.1 + step * 0.05, step);
        t.picture();
    }
    EXPECT_LE(store.raster_count(), 2u + SpriteStore::exact_scales_per_frame + 2);
}

TEST(BakedRuns, UnchangedRunsThatBlendAsOver) {
    const auto sprite = [](const char* name, Blend blend = Blend::alpha) {
        DrawCommand c;
        c.sprite = name;
        c.state.blend = blend;
        return c;
    };
    const std::vector<DrawCommand> previous{
        sprite("a"), sprite("b", Blend::additive), sprite("c"), sprite("d"),
        sprite("e"), sprite("f", Blend::additive), sprite("g")};
    std::vector<DrawCommand> frame = previous;
    frame[2].x = 5;  // c moved
    struct Case {
        bool premultiplied;
        std::vector<CommandRun> runs;
    };
    // The leading run takes any blending; later runs only normal blending, and
    // only with premultiplied alpha; a single command is no run.
    const Case cases[] = {{true, {{0, 2}, {3, 2}}}, {false, {{0, 2}}}};
    for (const Case& c : cases) {
        EXPECT_EQ(unchanged_runs(frame, previous, c.premultiplied, 2), c.runs) << c.premultiplied;
    }
    EXPECT_TRUE(unchanged_runs(frame, {}, true, 2).empty());  // the first frame
    frame.push_back(sprite("h"));
    frame.push_back(sprite("i"));
    EXPECT_EQ(unchanged_runs(frame, previous, true, 2),
              (std::vector<CommandRun>{{0, 2}, {3, 2}}));  // commands past the last frame's
    DrawCommand text = sprite("");
    text.kind = DrawCommand::Kind::text;
    text.text = U"ab";
    DrawCommand other = text;
    other.text = U"ac";
    EXPECT_TRUE(same_drawing(text, text));
    EXPECT_FALSE(same_drawing(text, other));
}

// A frame drawn from the picture of its unchanged leading run looks as drawn
// afresh, and a change in the run shows at once.
TEST(BakedRuns, BakedFrameLooksAsDrawnAfresh) {
    auto draw_frame = [](OffscreenCanvas& t, Colour first) {
        Graphics& g = t.g();
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(first), 1, false);
        g.draw_sprite_tiled("bar", 0, 3, 7, 1.5, 1, c_white, 0.6);
        g.set_blend(Blend::additive);
        g.draw_sprite("bar", 1, 200, 300, 3, 3, 20, c_white, 0.5);
        g.set_blend(Blend::alpha);
        g.draw_text(100, 600, Text{0xFEE9, 0xFEDF}, 1.5, 1.5, 0, all_corners(c_white), 1);
        return t.picture();
    };
    auto same = [](const SurfaceHandle& a, const SurfaceHandle& b) {
        return a && b &&
               std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)) == 0;
    };
    const Colour first = make_colour(20, 40, 60), changed = make_colour(200, 40, 60);
    OffscreenCanvas again, fresh, fresh_changed;
    ASSERT_TRUE(again.canvas && fresh.canvas && fresh_changed.canvas) << again.error;
    draw_frame(again, first);
    draw_frame(again, first);
    EXPECT_TRUE(same(draw_frame(again, first), draw_frame(fresh, first)));
    EXPECT_TRUE(same(draw_frame(again, changed), draw_frame(fresh_changed, changed)));
}

}  // namespace
}  // namespace rafilon
