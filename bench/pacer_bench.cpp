// The window's frame pacer: how evenly it spaces frames and how much processor
// time its waiting costs. Each run paces two seconds of frames with no work in
// them, so all the processor time is the pacer's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "program/native/frame_pacer.h"

namespace rafilon {
namespace {

double processor_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_FramePacer(benchmark::State& state) {
    constexpr int frames = 120;
    for (auto _ : state) {
        FramePacer pacer;
        std::vector<double> intervals;
        const double cpu_before = processor_seconds();
        auto last = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            pacer.wait_for_next_frame();
            const auto now = std::chrono::steady_clock::now();
            intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        const double cpu = processor_seconds() - cpu_before;
        intervals.erase(intervals.begin());  // the first wait starts mid-frame
        double mean = 0;
        for (double interval : intervals) {
            mean += interval;
        }
        mean /= static_cast<double>(intervals.size());
        double spread = 0, worst = 0;
        for (double interval : intervals) {
            spread += (interval - mean) * (interval - mean);
            worst = std::max(worst, std::abs(interval - mean));
        }
        state.counters["interval_ms"] = mean;
        state.counters["spread_us"] =
            std::sqrt(spread / static_cast<double>(intervals.size())) * 1000;
        state.counters["worst_us"] = worst * 1000;
        state.counters["core_share"] = cpu / (mean * frames / 1000);
    }
}
BENCHMARK(BM_FramePacer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rafilon
