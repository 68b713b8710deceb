// The offscreen canvas: start-up errors, PNG output, drawing a frame's draw
// list, outputs of other sizes (drawn at the output's resolution, to their
// edges, the canvas centred clear of their insets),
// art rasterised only when first drawn, frames drawn from pictures of the
// runs that did not change, and layers drawn only where nothing opaque hides them.
#include "platform/sdl/canvas.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/graphics.h"
#include "platform/sdl/baked_runs.h"
#include "platform/sdl/png_file.h"
#include "tests/native/platform/offscreen_canvas.h"

namespace rafilon {
namespace {

using testing::largest_difference;
using testing::OffscreenCanvas;
using testing::pixel;
using testing::ShareFolder;

TEST(CanvasStart, MissingOrBadFilesGiveAMessageNamingTheFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* contents;  // nullptr: the file is removed
        const char* named;
    };
    const Case cases[] = {
        {"no Amiri", "fonts/Amiri-Regular.ttf", nullptr, "fonts/Amiri-Regular.ttf"},
        {"no DejaVu", "fonts/DejaVuSans.ttf", nullptr, "fonts/DejaVuSans.ttf"},
        {"corrupt font", "fonts/Amiri-Regular.ttf", "x", "fonts/Amiri-Regular.ttf"},
        {"no manifest", "art/sprites.json", nullptr, "art/sprites.json"},
        {"broken manifest", "art/sprites.json", "{\"sprites\": [", "art/sprites.json"},
        {"entry without files", "art/sprites.json", R"({"sprites": {"bar": {"origin": [0, 0]}}})",
         "\"bar\""},
        {"no art file", "art/bar_1.svg", nullptr, "art/bar_1.svg"},
        {"corrupt art file", "art/bar_0.svg", "not a picture", "art/bar_0.svg"},
        {"art file without a size", "art/bar_1.svg", R"(<svg viewBox="0 0 40 20"></svg>)",
         "art/bar_1.svg"},
    };
    for (const Case& c : cases) {
        ShareFolder share;
        const std::string file = share.folder.file(c.file);
        if (c.contents) {
            std::ofstream(file) << c.contents;
        } else {
            std::filesystem::remove(file);
        }
        std::string error;
        EXPECT_EQ(Canvas::create_offscreen(share.folder.path(), error), nullptr) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}

TEST(CanvasStart, AWindowLeavesTheEnvironmentAsItWas) {
    // Where a window needs no display: SDL's video driver without one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ShareFolder share;
    const char* const variables[] = {"XCOMPOSEFILE", "DBUS_SESSION_BUS_ADDRESS"};
    for (const char* value : {static_cast<const char*>(nullptr), "unix:path=/home/u/x"}) {
        for (const char* name : variables) {
            if (value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
        std::string error;
        const std::unique_ptr<Canvas> canvas =
            Canvas::create_window(40, 80, false, share.folder.path(), error);
        ASSERT_NE(canvas, nullptr) << error;
        for (const char* name : variables) {
            const char* after = std::getenv(name);
            if (value) {
                EXPECT_STREQ(after, value) << name;
            } else {
                EXPECT_EQ(after, nullptr) << name << ": " << after;
            }
        }
        // The first frame of a new window starts black.
        canvas->begin_frame();
        const SurfaceHandle shown = canvas->snapshot();
        ASSERT_NE(shown, nullptr);
        const SDL_Color corner = pixel(shown.get(), 0, 0);
        EXPECT_EQ(corner.r + corner.g + corner.b, 0);
        EXPECT_EQ(corner.a, 255);
    }
    for (const char* name : variables) {
        unsetenv(name);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

SurfaceHandle load_argb(const std::string& path) {
    const SurfaceHandle loaded(IMG_Load(path.c_str()));
    return SurfaceHandle(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

TEST(CanvasPng, OffscreenCanvasWritesA720By1280Png) {
    testing::OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    t.g().draw_rectangle({0, 0, 10, 10}, all_corners(make_colour(255, 0, 0)), 1, false);
    const std::string path = t.share.folder.file("shot.png");
    t.picture();
    ASSERT_TRUE(t.canvas->save_png(path));
    const SurfaceHandle png = load_argb(path);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    const SDL_Color corner = testing::pixel(png.get(), 5, 5);
    const SDL_Color far = testing::pixel(png.get(), 700, 1200);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.b, 0);
    EXPECT_EQ(far.r, 0);
    EXPECT_FALSE(t.canvas->save_png(t.share.folder.file("no/such/folder/shot.png")));
}

// Every pixel comes back as it was, opaque pictures (written as RGB) and
// translucent ones alike, over the seams of the bands deflated apart.
TEST(CanvasPng, PicturesAreLossless) {
    testing::TempFolder folder;
    for (const bool translucent : {false, true}) {
        const SurfaceHandle picture(
            SDL_CreateRGBSurfaceWithFormat(0, 37, 301, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_NE(picture, nullptr);
        for (int y = 0; y < picture->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                                  y * picture->pitch);
            for (int x = 0; x < picture->w; ++x) {
                const auto alpha = static_cast<Uint32>(translucent ? (x * 7 + y) % 256 : 255);
                row[x] = alpha << 24 | static_cast<Uint32>(x * 6) << 16 |
                         static_cast<Uint32>(y * 11) << 8 | static_cast<Uint32>((x * y) % 256);
            }
        }
        const std::string path = folder.file(translucent ? "rgba.png" : "rgb.png");
        ASSERT_TRUE(write_png(*picture, path));
        const SurfaceHandle back = load_argb(path);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->w, picture->w);
        ASSERT_EQ(back->h, picture->h);
        for (int y = 0; y < picture->h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<Uint8*>(picture->pixels) + y * picture->pitch,
                                  static_cast<Uint8*>(back->pixels) + y * back->pitch,
                                  static_cast<std::size_t>(picture->w) * 4),
                      0)
                << (translucent ? "translucent" : "opaque") << ", row " << y;
        }
    }
}

// A frame using every kind of command.
void draw_sample_frame(Graphics& g) {
    g.draw_sprite_tiled("bar", 0, 7, 3, 1.5f, 1, make_colour(80, 80, 160), 1);
    g.draw_rectangle(
        {20, 20, 700, 300},
        {make_colour(255, 0, 0), make_colour(0, 255, 0), make_colour(0, 0, 255), c_white}, 0.7f,
        false);
    g.draw_roundrect({40, 320, 680, 420}, 25, all_corners(c_white), 1, true);
    g.draw_circle(200, 600, 80, make_colour(0, 200, 255), 0.5f, false);
    g.draw_triangle(400, 700, 500, 500, 600, 700, make_colour(255, 128, 0), 1, true);
    g.set_blend(Blend::additive);
    g.draw_sprite("bar", 1, 360, 640, 3, 2, 33, make_colour(255, 200, 100), 0.8f);
    g.set_blend(Blend::alpha);
    g.set_text_align(HAlign::centre, VAlign::middle);
    g.draw_text(360, 900, Text{0x06E6, 0xFEE9, 0xFEDF, 0xFEE0, 0xFE8D, 0x06E6}, 1.4f, 1.4f, 0,
                {c_white, c_white, make_colour(255, 120, 60), make_colour(255, 120, 60)}, 0.9f);
    g.draw_text(360, 1100, Text{0xFEFB, 127, U' ', 0x0640, 0xFEE9} + U"\nab", 1, 1.2f, 15,
                all_corners(c_white), 1);
}

// Each command carries the drawing state it was recorded with, so a frame looks
// the same whatever was drawn before it and whatever state it leaves behind.
TEST(CanvasDrawList, AFrameDrawsTheSameAfterAnyOtherFrame) {
    testing::OffscreenCanvas fresh, after_other;
    ASSERT_TRUE(fresh.canvas && after_other.canvas) << fresh.error;
    after_other.g().set_text_shadow({5, 0, 1, 1});
    draw_sample_frame(after_other.g());
    after_other.g().set_blend(Blend::additive);
    after_other.g().set_text_align(HAlign::right, VAlign::bottom);
    after_other.picture();

    for (testing::OffscreenCanvas* t : {&fresh, &after_other}) {
        t->g().clear();
        t->g().set_blend(Blend::alpha);
        t->g().set_text_align(HAlign::left, VAlign::top);
        t->g().set_text_shadow({});
        draw_sample_frame(t->g());
    }
    const auto a = fresh.picture(), b = after_other.picture();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)), 0);
}

// A frame starts all black: the clearing is left out only where the first
// drawing replaces every pixel of the output, so nothing of an earlier frame
// shows through where a frame does not draw, whether its first layer covers
// the output or falls short of it, and whether or not it is baked.
TEST(CanvasDrawList, NothingOfTheFrameBeforeShowsThrough) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
    };
    // The all-red frame of "bar" stretched over the whole canvas.
    const auto cover = [](Graphics& g, double x, double alpha) {
        g.draw_sprite("bar", 1, x, 640, 18, 64, 0, c_white, alpha);
    };
    const Case cases[] = {
        {"an opaque layer over all", [&](Graphics& g) { cover(g, 0, 1); }},
        {"the same, under a shape",
         [&](Graphics& g) {
             cover(g, 0, 1);
             g.draw_rectangle({100, 100, 200, 200}, all_corners(c_white), 1, false);
         }},
        {"a faded layer", [&](Graphics& g) { cover(g, 0, 0.5); }},
        {"a layer a pixel short", [&](Graphics& g) { cover(g, 1, 1); }},
        {"a shape first",
         [&](Graphics& g) {
             g.draw_rectangle({0, 0, 10, 10}, all_corners(c_white), 1, false);
             cover(g, 0, 1);
         }},
        {"nothing", [](Graphics&) {}},
    };
    for (const Case& c : cases) {
        OffscreenCanvas after_other, fresh;
        ASSERT_TRUE(after_other.canvas && fresh.canvas) << fresh.error;
        after_other.g().draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(0, 200, 0)), 1,
                                       false);
        after_other.picture();
        // Drawn twice: the second time from the pictures of what did not change.
        for (int time = 0; time < 2; ++time) {
            for (OffscreenCanvas* t : {&after_other, &fresh}) {
                t->g().clear();
                c.draw(t->g());
            }
            const SurfaceHandle a = after_other.picture(), b = fresh.picture();
            ASSERT_TRUE(a && b);
            EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)),
                      0)
                << c.what << ", time " << time;
            EXPECT_EQ(testing::pixel(a.get(), 0, 0).a, 255) << c.what;
        }
    }
}

TEST(CanvasDrawList, MeasuresTextWithTheCanvasFont) {
    testing::OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    EXPECT_EQ(t.g().sprite_info("bar").width, 40);
    const Text line{0xFEE9, 0xFEDF};
    EXPECT_EQ(t.g().text_width(line + U"\n" + Text{0xFE8D}), t.canvas->font().line_width(line));
    EXPECT_EQ(t.g().text_height(line + U"\n" + line), 2 * t.canvas->font().line_height());
}

MATCHER_P3(NearRgb, r, g, b, "") {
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
    EXPECT_THAT(pixel(shot.get(), 200, 358), NearRgb(255, 0, 0));  // canvas (356, 636)
    EXPECT_THAT(pixel(shot.get(), 204, 362), NearRgb(0, 0, 0));
    // The sprite's white half from x 225 to 247, its blue half to 270, rows 439 to 461.
    EXPECT_THAT(pixel(shot.get(), 230, 450), NearRgb(255, 255, 255));
    EXPECT_THAT(pixel(shot.get(), 262, 450), NearRgb(0, 0, 255));
    EXPECT_THAT(pixel(shot.get(), 275, 450), NearRgb(0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 230, 465), NearRgb(0, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 337, 112), NearRgb(0, 255, 0));  // the circle's centre
    EXPECT_THAT(pixel(shot.get(), 337, 161), NearRgb(0, 0, 0));    // 49 px below: outside
    // The sprite was rasterised at the size drawn: 45 x 23 pixels for 80 x 40 units.
    EXPECT_EQ(t.canvas->sprites().raster_count(), 1u);
}

TEST(CanvasOutput, WiderOutputIsDrawnToItsEdgesAroundTheCentredCanvas) {
    OffscreenCanvas t(500, 720);  // the canvas 405 wide, 48 pixels in
    ASSERT_TRUE(t.canvas) << t.error;
    t.g().draw_sprite_tiled("bar", 0, 0, 10, 1, 1);
    t.g().draw_rectangle({-100, 100, 820, 200}, all_corners(make_colour(255, 0, 0)), 1, false);
    const auto shot = t.picture();
    // Tiles 23 pixels wide from the canvas's left edge, both ways.
    EXPECT_THAT(pixel(shot.get(), 48, 30), NearRgb(255, 255, 255));  // the placed tile's white half
    EXPECT_THAT(pixel(shot.get(), 60, 30), NearRgb(0, 0, 255));
    EXPECT_THAT(pixel(shot.get(), 30, 30), NearRgb(255, 255, 255));  // beside the canvas
    EXPECT_THAT(pixel(shot.get(), 45, 30), NearRgb(0, 0, 255));
    EXPECT_THAT(pixel(shot.get(), 490, 30), NearRgb(255, 255, 255));
    EXPECT_THAT(pixel(shot.get(), 499, 30), NearRgb(0, 0, 255));
    // The rectangle reaches past the canvas to the output's edges.
    EXPECT_THAT(pixel(shot.get(), 0, 80), NearRgb(255, 0, 0));
    EXPECT_THAT(pixel(shot.get(), 499, 80), NearRgb(255, 0, 0));
}

// The canvas on outputs of each shape, with the insets a phone's notch and home
// indicator leave: where it is drawn (in output pixels), the screen around it in
// canvas units, and pointer positions taken back through the same transform.
TEST(CanvasOutput, FitsTheCanvasInsideTheInsetsAndMapsPointsBack) {
    struct Case {
        const char* what;
        int width, height;
        Insets insets;
        double left, top, scale;  // the canvas's top left, in pixels, and pixels a unit
    };
    const Case cases[] = {
        {"exactly 9 : 16", 405, 720, {}, 0, 0, 0.5625},
        {"a 20 : 9 phone", 1080, 2400, {}, 0, 240, 1.5},
        {"its notch and home indicator", 1080, 2400, {63, 0, 50, 0}, 0, 247, 1.5},
        {"an inset deeper than the margin", 1080, 2400, {600, 0, 0, 0}, 34, 600, 1.40625},
        {"landscape", 2400, 1080, {}, 896, 0, 0.84375},
        {"landscape, notch at the left", 2400, 1080, {0, 0, 0, 100}, 946, 0, 0.84375},
    };
    for (const Case& c : cases) {
        OffscreenCanvas t(c.width, c.height);
        ASSERT_TRUE(t.canvas) << t.error;
        t.canvas->set_insets(c.insets);
        const Rect screen = t.canvas->screen();
        t.picture();  // a frame drawn as the screen was told
        const Viewport shown = t.canvas->window_viewport();
        EXPECT_DOUBLE_EQ(shown.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(shown.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(shown.scale, c.scale) << c.what;
        EXPECT_DOUBLE_EQ(screen.left, -c.left / c.scale) << c.what;
        EXPECT_DOUBLE_EQ(screen.top, -c.top / c.scale) << c.what;
        EXPECT_DOUBLE_EQ(screen.right, (c.width - c.left) / c.scale) << c.what;
        EXPECT_DOUBLE_EQ(screen.bottom, (c.height - c.top) / c.scale) << c.what;
        // The canvas's corners, and a point beside it, taken back to canvas units.
        const auto x = [&](double units) { return static_cast<float>(c.left + units * c.scale); };
        const auto y = [&](double units) { return static_cast<float>(c.top + units * c.scale); };
        EXPECT_NEAR(t.canvas->to_canvas_x(x(0)), 0, 1e-3) << c.what;
        EXPECT_NEAR(t.canvas->to_canvas_y(y(0)), 0, 1e-3) << c.what;
        EXPECT_NEAR(t.canvas->to_canvas_x(x(720)), 720, 1e-3) << c.what;
        EXPECT_NEAR(t.canvas->to_canvas_y(y(1280)), 1280, 1e-3) << c.what;
        EXPECT_NEAR(t.canvas->to_canvas_y(0), screen.top, 1e-3) << c.what;
    }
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

// A tiled layer that moves by less than a pixel a frame, and text that drifts
// far below a pixel, are baked while their pixels stay where they were; each
// frame has the same bytes as drawn afresh (a frame's first run is baked on
// black, so its picture holds the very bytes drawn).
TEST(BakedRuns, LayersMovingByLessThanAPixelLookAsDrawnAfresh) {
    auto draw_frame = [](OffscreenCanvas& t, int step) {
        Graphics& g = t.g();
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite_tiled("bar", 0, 3 + 0.2 * step, 7, 1.5, 1, c_white, 0.6);
        g.draw_text(100, 600 + 1e-9 * step, Text{0xFEE9, 0xFEDF}, 1.5, 1.5, 0, all_corners(c_white),
                    0.8);
        return t.picture();
    };
    OffscreenCanvas running;
    ASSERT_TRUE(running.canvas) << running.error;
    for (int step = 0; step < 7; ++step) {
        OffscreenCanvas fresh;
        ASSERT_TRUE(fresh.canvas) << fresh.error;
        const SurfaceHandle a = draw_frame(running, step), b = draw_frame(fresh, step);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)), 0)
            << step;
    }
}

// Layers under a large opaque one (a tiled one, a magnified additive glow, a
// turned one, text) are drawn only around it; each frame has the same bytes as
// where the same opaque box is drawn as four smaller pieces, which hide nothing
// before they are drawn.
TEST(BakedRuns, LayersUnderALargeOpaqueLayerLookAsDrawnInFull) {
    auto draw_frame = [](OffscreenCanvas& t, int step, bool in_pieces) {
        Graphics& g = t.g();
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite_tiled("bar", 0, 3 + 0.3 * step, 7, 1.5, 1, c_white, 0.6);
        g.set_blend(Blend::additive);
        g.draw_sprite("bar", 0, 0, 640, 20, 20, 0, c_white, 0.3 + 0.05 * step);
        g.set_blend(Blend::alpha);
        g.draw_sprite("bar", 0, 360, 640, 10, 10, 10 * step, c_white, 0.5);
        g.draw_text(100, 600, Text{0xFEE9, 0xFEDF}, 1.5, 1.5, 0, all_corners(c_white), 0.8);
        // An opaque red box from (40, 240) to (680, 1040).
        if (in_pieces) {
            for (const double x : {40.0, 360.0}) {
                for (const double y : {440.0, 840.0}) {
                    g.draw_sprite("bar", 1, x, y, 8, 20);
                }
            }
        } else {
            g.draw_sprite("bar", 1, 40, 640, 16, 40);
        }
        g.draw_text(150, 300, Text{0xFEE9, 0xFEDF}, 1.5, 1.5, 0, all_corners(c_white), 0.8);
        return t.picture();
    };
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{405, 720}}) {
        OffscreenCanvas whole(width, height), pieces(width, height);
        ASSERT_TRUE(whole.canvas && pieces.canvas) << whole.error;
        for (int step = 0; step < 4; ++step) {
            const SurfaceHandle a = draw_frame(whole, step, false);
            const SurfaceHandle b = draw_frame(pieces, step, true);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(testing::pixel(a.get(), width / 2, height / 2).r, 255);
            EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)),
                      0)
                << width << " " << step;
        }
    }
}

// A large layer turned every frame, under still layers that are baked over it:
// half a turn looks as the layer mirrored both ways, drawn afresh, to within
// the rounding of the baked picture's colours.
TEST(BakedRuns, TurnedLayerUnderBakedLayersLooksAsDrawnAfresh) {
    auto draw_frame = [](OffscreenCanvas& t, double angle, double scale) {
        Graphics& g = t.g();
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite("bar", 0, 360, 640, scale, scale, angle, c_white, 0.7);
        g.draw_roundrect({100, 200, 600, 900}, 30, all_corners(make_colour(200, 150, 50)), 0.4,
                         false);
        g.draw_text(150, 500, Text{0xFEE9, 0xFEDF}, 2, 2, 0, all_corners(c_white), 0.8);
        return t.picture();
    };
    // The share of pixels where a channel differs by more than a few levels.
    auto differing = [](const SurfaceHandle& a, const SurfaceHandle& b) {
        std::size_t count = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w * 4; x += 4) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(pa[x + c] - pb[x + c]) > 3) {
                        ++count;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(count) / (a->w * a->h);
    };
    OffscreenCanvas turned, mirrored;
    ASSERT_TRUE(turned.canvas && mirrored.canvas) << turned.error;
    draw_frame(turned, 178, 20);
    draw_frame(turned, 179, 20);
    const SurfaceHandle half_turn = draw_frame(turned, 180, 20);
    const SurfaceHandle flipped = draw_frame(mirrored, 0, -20);
    ASSERT_TRUE(half_turn && flipped);
    EXPECT_LT(differing(half_turn, flipped), 0.002);
}

// Large layers of every kind: tiled past the canvas's edges, turned with ADD,
// at their own size, modulated or not, and with still layers baked over them.
void draw_large_layers(Graphics& g, int frame) {
    g.clear();
    g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
    g.draw_sprite_tiled("bar", 0, -130, 70, 20, 20, make_colour(200, 180, 90), 0.6);
    g.draw_sprite("bar", 1, 0, 1000, 20, 20);
    {
        const BlendScope add(g, Blend::additive);
        g.draw_sprite("bar", 0, 300, 640, 20, 20, 25 + frame, make_colour(90, 200, 140), 0.8);
    }
    g.draw_sprite("bar", 1, 200, 300, 20, 20, 40.0 * frame, c_white, 1);
    g.draw_roundrect({100, 200, 600, 900}, 30, all_corners(make_colour(200, 150, 50)), 0.4, false);
}

void expect_same_pixels(const SurfaceHandle& ours, const SurfaceHandle& theirs, int frame) {
    ASSERT_TRUE(ours && theirs);
    ASSERT_EQ(ours->w, theirs->w);
    ASSERT_EQ(ours->h, theirs->h);
    for (int y = 0; y < ours->h; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch,
                              static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch,
                              static_cast<std::size_t>(ours->w) * 4),
                  0)
            << "frame " << frame << " row " << y;
    }
}

// Large layers blended onto the output here leave the same bytes as the
// renderer's own copies.
TEST(CanvasOutput, LargeLayersBlendedHereDrawAsTheRenderersCopies) {
    OffscreenCanvas here, by_renderer;
    ASSERT_TRUE(here.canvas && by_renderer.canvas) << here.error;
    by_renderer.canvas->blend_large_layers_here(false);
    for (int frame = 0; frame < 3; ++frame) {
        draw_large_layers(here.g(), frame);
        draw_large_layers(by_renderer.g(), frame);
        expect_same_pixels(here.picture(), by_renderer.picture(), frame);
    }
}

// A window of SDL's software renderer on its dummy display, whose surface has
// no alpha, as a desktop window's usually has not.
struct SoftwareWindow {
    SoftwareWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        canvas = Canvas::create_window(Canvas::default_window_width, Canvas::default_window_height,
                                       false, share.folder.path(), error);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (canvas) {
            gfx = std::make_unique<Graphics>(canvas->metrics());
        }
    }
    SurfaceHandle picture() {
        canvas->begin_frame();
        canvas->draw(gfx->commands());
        return canvas->snapshot();
    }
    testing::ShareFolder share;
    std::string error;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Graphics> gfx;
};

// In such a window the layers are blended onto the window's own surface, the
// one the window has after it is resized too, with the renderer's bytes.
TEST(CanvasOutput, LargeLayersBlendedOntoAWindowDrawAsTheRenderersCopies) {
    SoftwareWindow here, by_renderer;
    ASSERT_TRUE(here.canvas && by_renderer.canvas) << here.error;
    const SDL_Surface* surface = SDL_GetWindowSurface(here.canvas->window());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
    by_renderer.canvas->blend_large_layers_here(false);
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 2) {
            SDL_SetWindowSize(here.canvas->window(), 540, 960);
            SDL_SetWindowSize(by_renderer.canvas->window(), 540, 960);
        }
        draw_large_layers(*here.gfx, frame);
        draw_large_layers(*by_renderer.gfx, frame);
        const SurfaceHandle ours = here.picture(), theirs = by_renderer.picture();
        ASSERT_TRUE(ours);
        EXPECT_EQ(ours->w, frame < 2 ? Canvas::default_window_width : 540);
        expect_same_pixels(ours, theirs, frame);
    }
}

// Large layers under a still picture that is opaque in places (baked from the
// second frame on, and from the third left out under it) look as drawn afresh,
// byte for byte: also where the picture covers only part of a block.
TEST(BakedRuns, LayersUnderAnOpaqueBakedPictureLookAsDrawnAfresh) {
    const auto draw = [](Graphics& g, int frame) {
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite("bar", 0, 360, 640, 20, 20, 10.0 * frame, make_colour(200, 180, 90), 0.7);
        g.draw_sprite_tiled("bar", 0, -130 + frame, 70, 20, 20, c_white, 0.6);
        // Opaque boxes on whole pixels, their edges off the blocks' own.
        g.draw_rectangle({101, 203, 597, 455}, all_corners(make_colour(30, 90, 60)), 1, false);
        g.draw_rectangle({13, 801, 407, 1189}, all_corners(make_colour(90, 30, 60)), 1, false);
    };
    OffscreenCanvas baked;
    ASSERT_TRUE(baked.canvas) << baked.error;
    for (int frame = 0; frame < 4; ++frame) {
        OffscreenCanvas fresh;
        ASSERT_TRUE(fresh.canvas) << fresh.error;
        draw(baked.g(), frame);
        draw(fresh.g(), frame);
        expect_same_pixels(baked.picture(), fresh.picture(), frame);
    }
}

// A large layer first drawn turned is kept as pixels alone; drawn again at no
// angle, or mirrored (which needs its texture), it looks as on a canvas that
// never turned it, to within the rounding of its alpha.
TEST(TurnedLayer, ALayerFirstTurnedDrawsAsEverWhenNotTurned) {
    auto draw = [](OffscreenCanvas& t, double angle, double xscale) {
        Graphics& g = t.g();
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite("bar", 0, 360, 640, xscale, 20, angle, c_white, 0.7);
        return t.picture();
    };
    for (const double xscale : {20.0, -20.0}) {
        OffscreenCanvas turned_first, never_turned;
        ASSERT_TRUE(turned_first.canvas && never_turned.canvas) << turned_first.error;
        ASSERT_NE(draw(turned_first, 30, 20), nullptr);
        const SurfaceHandle again = draw(turned_first, 0, xscale);
        const SurfaceHandle expected = draw(never_turned, 0, xscale);
        ASSERT_TRUE(again && expected);
        EXPECT_LE(largest_difference(again.get(), expected.get()), 2) << xscale;
    }
}

}  // namespace
}  // namespace rafilon
