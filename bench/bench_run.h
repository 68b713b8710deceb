// A headless run of the app for the benchmarks: past its launch gate, on the
// list, settled, with a way to open each screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/finger_events.h"
#include "platform/sdl/canvas.h"
#include "program/app_folders.h"
#include "program/engine_app.h"
#include "program/headless_devices.h"
#include "program/scratch_folder.h"

namespace rafilon::bench {

inline HeadlessOptions bench_options(const std::string& data_dir) {
    HeadlessOptions options;
    options.share_dir = find_share_dir();
    options.audio_dir = options.share_dir + "/audio";
    options.data_dir = data_dir;
    options.track_seconds = 1e9;  // the recitation never ends while measured
    return options;
}

struct BenchRun {
    // SHOWN_ON gives the sprites' sizes, the text measures and the screen's extent.
    explicit BenchRun(const Canvas& shown_on)
        : canvas(shown_on),
          platform(bench_options(data.path()), shown_on),
          app(std::make_unique<EngineApp>(platform.platform)) {
        app->engine.start();
        while (!app->engine.on_main_screen()) {
            frame();
        }
        frames(60);
    }
    void frame(const std::vector<FingerEvent>& events = {}) {
        platform.gfx.set_screen(canvas.screen());
        app->engine.run_frame(touch.next_frame(events));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    void tap(float x, float y) {
        frame({FingerEvent{FingerEvent::Kind::down, x, y, y}});
        frame({FingerEvent{FingerEvent::Kind::up, x, y, y}});
    }
    // Opens SCREEN: the reading screen by a tap on the first surah (and its menu
    // by a tap on the menu button), any other screen directly; true when it is up
    // once its fade-ins, glides and slides have come to rest.
    bool open(Screen screen, bool menu_open) {
        if (screen == Screen::show) {
            tap(190, 316);  // the first surah
            if (menu_open) {
                frames(60);
                tap(80, 80);  // the menu button
            }
        } else {
            app->app.nav.state = screen;
        }
        frames(120);
        return app->app.nav.state == screen;
    }

    const Canvas& canvas;
    ScratchFolder data{"rafilon-bench"};
    HeadlessDevices platform;
    std::unique_ptr<EngineApp> app;
    FingerTracker touch;
};

// The screens measured, by name.
struct BenchScreen {
    const char* name;
    Screen screen;
    bool menu_open;
};
inline const std::vector<BenchScreen>& bench_screens() {
    static const std::vector<BenchScreen> screens{
        {"list", Screen::list, false},
        {"reading", Screen::show, false},
        {"reading_menu_open", Screen::show, true},
        {"about", Screen::about, false},
        {"select_reader", Screen::select_reader, false},
        {"setting", Screen::setting, false},
        {"tasbeeh", Screen::tasbeeh, false},
    };
    return screens;
}

}  // namespace rafilon::bench
