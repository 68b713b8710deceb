// One frame of the reading screen (step and draw) with the recording graphics,
// with the slide-in menu closed and open at rest: the app's own cost per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_object.h"
#include "audio/playback.h"
#include "catalogue/reciters.h"
#include "platform/headless/null_keyboard.h"
#include "platform/headless/recording_graphics.h"
#include "platform/headless/recording_os.h"
#include "platform/headless/recording_share.h"
#include "platform/headless/simulated_ad_network.h"
#include "platform/ini_file_store.h"
#include "screens/drag_scroll.h"
#include "tests/support/null_streams.h"
#include "tests/support/scripted_player.h"

namespace rafilon {
namespace {

std::string fresh_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "rafilon-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
}

// The reading screen of the first surah, its track playing, the text at rest.
struct ReadingFrame {
    ReadingFrame() {
        main.create();
        audio.length = 300;
        audio.position = 120;
        audio.playing = 1;
        app.naqsh = 1;
        app.candle = 1;
        app.selected_sura_ii = 0;
        slide_ini(app);
        app.str = update_sura_string(app, 0);
        e_play(app, e_get_current_reader(app));
        app.state = Screen::show;
        finger.x = finger.gui_x = 700;
        finger.y = finger.gui_y = finger.raw_y = 1270;
        for (int i = 0; i < 120; ++i) {
            run();
        }
    }
    ~ReadingFrame() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void run() {
        main.step();
        gfx.clear();
        main.draw();
    }

    std::string folder = fresh_folder();
    CallLog log;
    RecordingGraphics gfx;
    Finger finger;
    IniFileStore ini{folder};
    RecordingOs os;
    testing::ScriptedPlayer audio;
    testing::NullStreams streams;
    RecordingShare share;
    SimulatedAdNetwork ads;
    NullKeyboard keyboard;
    Platform platform{gfx, finger, ini, os, audio, streams, share, ads, keyboard, log};
    Globals g;
    App app{platform, g};
    MainObject main{app};
};

void BM_ReadingFrameMenuClosed(benchmark::State& state) {
    ReadingFrame r;
    for (auto _ : state) {
        r.run();
        benchmark::DoNotOptimize(r.gfx.commands().data());
    }
    state.counters["commands"] = static_cast<double>(r.gfx.commands().size());
}
BENCHMARK(BM_ReadingFrameMenuClosed);

void BM_ReadingFrameMenuOpen(benchmark::State& state) {
    ReadingFrame r;
    r.app.slidemenu = 1;
    r.app.xx_slide = -20;
    for (auto _ : state) {
        r.run();
        benchmark::DoNotOptimize(r.gfx.commands().data());
    }
    state.counters["commands"] = static_cast<double>(r.gfx.commands().size());
}
BENCHMARK(BM_ReadingFrameMenuOpen);

}  // namespace
}  // namespace rafilon
