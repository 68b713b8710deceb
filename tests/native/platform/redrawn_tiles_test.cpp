// A frame drawn only on the tiles where it may differ from the frame before:
// the tiles and the parts of a drawing on them, the calm parts of a turned
// layer, and frames of every screen and of shapes and text that change, come
// and go, each with the bytes of the same frame drawn whole.
#include "platform/sdl/tile_mask.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/finger_events.h"
#include "platform/sdl/calm_blocks.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_handles.h"
#include "program/app_folders.h"
#include "program/engine_app.h"
#include "program/headless_devices.h"
#include "tests/native/platform/offscreen_canvas.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

TEST(TileMask, HandsOutTheMarkedPartsOfABoxRowByRow) {
    TileMask mask;
    mask.reset(100, 70);         // 4 x 3 tiles, the last column and row cut short
    mask.mark({40, 10, 30, 5});  // tiles (1, 0) and (2, 0)
    mask.mark_tile(3, 2);
    EXPECT_EQ(mask.marked_count(), 3u);
    EXPECT_TRUE(mask.any_marked({90, 65, 50, 50}));
    EXPECT_FALSE(mask.any_marked({0, 32, 96, 32}));
    EXPECT_TRUE(mask.all_marked({33, 0, 60, 31}));
    EXPECT_FALSE(mask.all_marked({0, 0, 64, 31}));
    EXPECT_TRUE(mask.all_marked({200, 200, 10, 10})) << "nothing of the output";

    struct Case {
        SDL_Rect box;
        std::vector<SDL_Rect> parts;
    };
    const Case cases[] = {
        {{0, 0, 100, 70}, {{32, 0, 64, 32}, {96, 64, 4, 6}}},
        {{50, 20, 100, 100}, {{50, 20, 46, 12}, {96, 64, 4, 6}}},
        {{0, 32, 100, 32}, {}},
        {{-10, -10, 50, 20}, {{32, 0, 8, 10}}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> parts;
        mask.for_each_part(c.box, [&](const SDL_Rect& part) { parts.push_back(part); });
        ASSERT_EQ(parts.size(), c.parts.size()) << c.box.x << "," << c.box.y;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(SDL_RectEquals(&parts[i], &c.parts[i])) << c.box.x << "," << c.box.y;
        }
    }
}

// A 64 x 64 picture holding nothing but a square of one colour at (16, 16)
// to (48, 48) and a line of another across its row 40; its clear texels
// differ in colour, which draws nothing either way.
TEST(CalmBlocks, CalmWhereATexelAndABlockAroundItHoldOneValue) {
    const SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    for (int y = 0; y < 64; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     y * picture->pitch);
        for (int x = 0; x < 64; ++x) {
            const bool square = x >= 16 && x < 48 && y >= 16 && y < 48;
            row[x] = y == 40 && square ? 0xFF00FF00u : square ? 0x80FF0000u : (x * 7u) & 0xFFu;
        }
    }
    const CalmBlocks calm(*picture);
    struct Case {
        SDL_Rect texels;
        bool calm;
    };
    const Case cases[] = {
        {{0, 0, 8, 8}, true},        // clear, a block from the square
        {{0, 0, 9, 9}, false},       // reaches the block next to the square
        {{24, 24, 8, 8}, true},      // inside the square, a block from its edges and the line
        {{24, 24, 8, 9}, false},     // the block next to the line
        {{16, 16, 8, 8}, false},     // the square's edge
        {{-40, -40, 16, 16}, true},  // beyond the picture, far from anything
        {{-8, 24, 8, 8}, true},      // beyond its edge, by clear texels
        {{56, 56, 20, 20}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            calm.calm(c.texels.x, c.texels.y, c.texels.x + c.texels.w, c.texels.y + c.texels.h),
            c.calm)
            << c.texels.x << "," << c.texels.y << " " << c.texels.w << "x" << c.texels.h;
    }
}

void expect_same_bytes(const SurfaceHandle& changes, const SurfaceHandle& whole,
                       const std::string& what) {
    ASSERT_TRUE(changes && whole) << what;
    ASSERT_EQ(changes->h, whole->h);
    for (int y = 0; y < changes->h; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(changes->pixels) + y * changes->pitch,
                              static_cast<const Uint8*>(whole->pixels) + y * whole->pitch,
                              static_cast<std::size_t>(changes->w) * 4),
                  0)
            << what << ", row " << y;
    }
}

// Two canvases drawn the same frames, one only where they change.
struct TwoCanvases {
    TwoCanvases(int width, int height)
        : changes(Canvas::create_offscreen(find_share_dir(), error, width, height)),
          whole(Canvas::create_offscreen(find_share_dir(), error, width, height)) {
        if (whole) {
            whole->redraw_only_changes(false);
        }
    }
    void expect_same(const std::vector<DrawCommand>& commands, const std::string& what) {
        for (Canvas* canvas : {changes.get(), whole.get()}) {
            canvas->begin_frame();
            canvas->draw(commands);
            canvas->present();
        }
        expect_same_bytes(changes->snapshot(), whole->snapshot(), what);
    }
    std::string error;
    std::unique_ptr<Canvas> changes, whole;
};

// The app, seeded, on the canvas that measures its text.
struct AppRun {
    explicit AppRun(const Canvas& shown_on)
        : canvas(shown_on), platform(options(data.path()), shown_on), app(platform.platform) {
        app.engine.start();
        for (int i = 0; i < 200 && !app.engine.on_main_screen(); ++i) {
            frame();
        }
    }
    static HeadlessOptions options(const std::string& data_dir) {
        HeadlessOptions options;
        options.share_dir = find_share_dir();
        options.audio_dir = options.share_dir + "/audio";
        options.data_dir = data_dir;
        options.seed = 7;
        options.track_seconds = 1e9;
        return options;
    }
    void frame(const std::vector<FingerEvent>& events = {}) {
        platform.gfx.set_screen(canvas.screen());
        app.engine.run_frame(touch.next_frame(events));
    }
    void tap(float x, float y) {
        frame({FingerEvent{FingerEvent::Kind::down, x, y, y}});
        frame({FingerEvent{FingerEvent::Kind::up, x, y, y}});
    }
    const Canvas& canvas;
    testing::TempFolder data;
    HeadlessDevices platform;
    EngineApp app;
    FingerTracker touch;
};

// Every screen as it animates (the star and the page's ornament turning, the
// clouds drifting, the glow fading, the menu sliding in, the candle).
TEST(RedrawnTiles, EveryScreenLooksAsDrawnWhole) {
    struct Case {
        const char* name;
        int width, height;
        std::function<void(AppRun&)> open;
        int frames;
    };
    const auto go_to = [](Screen screen) {
        return [screen](AppRun& run) { run.app.app.nav.state = screen; };
    };
    const auto glowing = [](AppRun& run) {
        for (int i = 0; i < 60; ++i) {
            run.frame();  // the list settles
        }
        run.tap(190, 316);
    };
    // The reading screen once its glow has faded (which redraws most of it).
    const auto reading = [&](AppRun& run) {
        glowing(run);
        for (int i = 0; i < 200; ++i) {
            run.frame();
        }
    };
    const Case cases[] = {
        {"list", 405, 720, [](AppRun&) {}, 40},
        {"reading", 405, 720, reading, 40},
        {"reading, glowing", 405, 720, glowing, 20},
        {"menu", 405, 720,
         [&](AppRun& run) {
             reading(run);
             run.tap(80, 80);
         },
         40},
        {"about", 405, 720, go_to(Screen::about), 30},
        {"settings", 405, 720, go_to(Screen::setting), 30},
        {"reader chooser", 405, 720, go_to(Screen::select_reader), 30},
        {"list, full HD", 1080, 1920, [](AppRun&) {}, 12},
        {"reading, full HD", 1080, 1920, reading, 24},
        {"settings, full HD", 1080, 1920, go_to(Screen::setting), 12},
    };
    for (const Case& c : cases) {
        TwoCanvases canvases(c.width, c.height);
        ASSERT_TRUE(canvases.changes && canvases.whole) << canvases.error;
        AppRun run(*canvases.changes);
        ASSERT_TRUE(run.app.engine.on_main_screen()) << c.name;
        const Screen first = run.app.app.nav.state;
        c.open(run);
        for (int frame = 0; frame < c.frames; ++frame) {
            run.frame();
            canvases.expect_same(run.platform.gfx.commands(),
                                 std::string(c.name) + ", frame " + std::to_string(frame));
        }
        EXPECT_TRUE(std::string(c.name).rfind("list", 0) == 0 || run.app.app.nav.state != first)
            << c.name << ": the screen did not open";
    }
}

// Shapes and text that move, change, come and go over layers that stay,
// with commands added and taken out before others.
TEST(RedrawnTiles, ShapesAndTextThatChangeLookAsDrawnWhole) {
    testing::ShareFolder share;
    std::string error;
    std::unique_ptr<Canvas> changes = Canvas::create_offscreen(share.folder.path(), error);
    std::unique_ptr<Canvas> whole = Canvas::create_offscreen(share.folder.path(), error);
    ASSERT_TRUE(changes && whole) << error;
    whole->redraw_only_changes(false);
    Graphics g(changes->metrics());
    for (int step = 0; step < 12; ++step) {
        g.clear();
        g.draw_rectangle({0, 0, 720, 1280}, all_corners(make_colour(20, 40, 60)), 1, false);
        g.draw_sprite_tiled("bar", 0, 3, 7, 1.5, 1, c_white, 0.6);
        if (step % 4 == 1) {
            g.draw_circle(300, 300, 40, make_colour(200, 0, 0), 0.7, false);
        }
        g.draw_roundrect({100.0 + 7 * step, 500, 300.0 + 7 * step, 560}, 12, all_corners(c_white),
                         0.5, step % 2 == 0);
        g.draw_text(100, 700, step < 6 ? Text{0xFEE9, 0xFEDF} : Text{0xFEE9}, 1.5, 1.5, 0,
                    all_corners(c_white), 0.8);
        g.draw_triangle(500, 900, 600, 1000 + step, 450, 1050, make_colour(0, 200, 90), 1, true);
        g.draw_sprite("bar", 1, 200, 1100, 3, 3, step < 8 ? 0 : 10.0 * step, c_white, 0.5);
        for (Canvas* canvas : {changes.get(), whole.get()}) {
            canvas->begin_frame();
            canvas->draw(g.commands());
            canvas->present();
        }
        expect_same_bytes(changes->snapshot(), whole->snapshot(), "step " + std::to_string(step));
    }
}

}  // namespace
}  // namespace rafilon
