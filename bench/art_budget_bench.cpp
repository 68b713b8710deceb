// What a screen's new art costs a frame on a phone's output: the canvas of a
// 412 x 915 viewport at 2.625 (1081 x 1922 pixels), the art its first frames
// draw made by a fresh sprite store, at once as on the desktop (in parallel)
// or within the browser's time budget a frame (one file after another, a band
// of a large one at a time). Each iteration's time is the longest of those
// frames' making; "frames" counts the frames until all of it is made.
// Goal: within the budget, no frame's making over 30 ms (the budget and the
// small copies), where the list's takes several times that at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/bench_run.h"

namespace rafilon {
namespace {

using bench::BenchRun;

constexpr int phone_width = 1081, phone_height = 1922;

void BM_NewArtLongestFrame(benchmark::State& state, Screen screen, double budget) {
    for (auto _ : state) {
        std::string error;
        const std::unique_ptr<Canvas> canvas =
            Canvas::create_offscreen(find_share_dir(), error, phone_width, phone_height);
        if (!canvas) {
            state.SkipWithError(error.c_str());
            return;
        }
        canvas->sprites().set_frame_budget(budget);
        BenchRun run(*canvas);
        if (screen != Screen::list && !run.open(screen, false)) {
            state.SkipWithError("the screen was left while setting up");
            return;
        }
        SpriteStore& store = canvas->sprites();
        canvas->begin_frame();  // the output's scale
        double longest = 0;
        int frames = 0;
        for (bool made = false; !made && frames < 600; ++frames) {
            run.frame();
            std::vector<WantedRaster> wanted;
            for (const DrawCommand& c : run.platform.gfx.commands()) {
                Sprite* sprite = store.find(c.sprite);
                if (sprite && c.alpha > 0 && c.xscale != 0 && c.yscale != 0) {
                    wanted.push_back({sprite, c.frame, std::fabs(c.xscale), std::fabs(c.yscale)});
                }
            }
            const auto began = std::chrono::steady_clock::now();
            made = store.prepare(wanted);
            longest = std::max(
                longest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        }
        state.counters["frames"] = frames;
        state.SetIterationTime(longest);
    }
}

const bool registered = [] {
    const std::pair<const char*, Screen> screens[] = {{"list", Screen::list},
                                                      {"reading", Screen::show}};
    for (const auto& [name, screen] : screens) {
        for (const auto& [way, budget] :
             {std::pair{"at_once", 0.0},
              std::pair{"in_budget", SpriteStore::threadless_frame_budget}}) {
            benchmark::RegisterBenchmark(
                ("new_art_longest_frame/" + std::string(name) + "/" + way).c_str(),
                BM_NewArtLongestFrame, screen, budget)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace rafilon
