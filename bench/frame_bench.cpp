// The CPU cost of one engine frame (the step and draw calls, the ad network's
// frame and its drawing) on each screen, with the draw list measured
// like the real canvas; and the cost of the main screen's create call.
// Goals: a frame within 1 % of a 60 fps frame (about 167 us), create within 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_run.h"

namespace rafilon {
namespace {

// The canvas is loaded once: it only gives the sprites' sizes and the text measures.
const Canvas* shared_canvas() {
    static std::unique_ptr<Canvas> canvas = [] {
        std::string error;
        return Canvas::create_offscreen(find_share_dir(), error);
    }();
    return canvas.get();
}

using bench::BenchRun;

void BM_Frame(benchmark::State& state, Screen screen, bool menu_open) {
    const Canvas* canvas = shared_canvas();
    if (!canvas) {
        state.SkipWithError("the canvas's art or fonts are missing");
        return;
    }
    BenchRun run(*canvas);
    if (!run.open(screen, menu_open)) {
        state.SkipWithError("the screen was left while setting up");
        return;
    }
    for (auto _ : state) {
        run.frame();
        benchmark::DoNotOptimize(run.platform.gfx.commands().data());
    }
    if (run.app->app.nav.state != screen) {
        state.SkipWithError("the screen was left while measuring");
    }
    state.counters["draw_commands"] = static_cast<double>(run.platform.gfx.commands().size());
}
const bool registered = [] {
    for (const bench::BenchScreen& s : bench::bench_screens()) {
        benchmark::RegisterBenchmark(("BM_Frame/" + std::string(s.name)).c_str(), BM_Frame,
                                     s.screen, s.menu_open);
    }
    return true;
}();

// The main screen's create call on a platform past its launch gate, with no
// settings files yet (the first launch).
void BM_MainCreate(benchmark::State& state) {
    const Canvas* canvas = shared_canvas();
    if (!canvas) {
        state.SkipWithError("the canvas's art or fonts are missing");
        return;
    }
    BenchRun run(*canvas);
    run.platform.ads.set_event_sink([](AsyncEvent) {});  // no engine takes these events
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<App>(run.platform.platform);
        app->ad_layer = run.app->app.ad_layer;
        MainObject main(*app);
        state.ResumeTiming();
        main.create();
        benchmark::DoNotOptimize(app->catalogue.lines._duaa_array);
    }
}
BENCHMARK(BM_MainCreate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rafilon
