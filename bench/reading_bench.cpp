// One frame of the reading screen (step and draw) with the recording graphics,
// with the slide-in menu closed and open at rest: the app's own cost per frame.
#include <benchmark/benchmark.h>

#include "app/main_object.h"
#include "audio/playback.h"
#include "catalogue/reciters.h"
#include "screens/drag_scroll.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

// The reading screen of the first surah, its track playing, the text at rest.
struct ReadingFrame : testing::TestPlatform {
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
    void run() {
        main.step();
        gfx.clear();
        main.draw();
    }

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
