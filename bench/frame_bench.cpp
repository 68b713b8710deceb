// The CPU cost of one engine frame (the step and draw calls, the ad network's
// frame and its drawing) on each screen, with the recording graphics measured
// like the real canvas; and the cost of the main screen's create call.
// Goals: a frame within 1 % of a 60 fps frame (about 167 us), create within 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/finger_events.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/app_folders.h"
#include "platform/sdl/canvas.h"

namespace rafilon {
namespace {

class ScratchData {
  public:
    ScratchData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rafilon-frame-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~ScratchData() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The canvas is loaded once: it only gives the sprites' sizes and the text measures.
const Canvas* shared_canvas() {
    static std::unique_ptr<Canvas> canvas = [] {
        std::string error;
        return Canvas::create_offscreen(find_share_dir(), error);
    }();
    return canvas.get();
}

HeadlessOptions bench_options(const std::string& data_dir) {
    HeadlessOptions options;
    options.share_dir = find_share_dir();
    options.audio_dir = options.share_dir + "/audio";
    options.data_dir = data_dir;
    options.track_seconds = 1e9;  // the recitation never ends while measured
    return options;
}

// A headless run past its launch gate, on the list, settled.
struct BenchRun {
    explicit BenchRun(const Canvas& canvas)
        : platform(bench_options(data.path()), canvas),
          app(std::make_unique<EngineApp>(platform.platform, platform.finger)) {
        app->engine.start();
        while (!app->engine.on_main_screen()) {
            frame();
        }
        frames(60);
    }
    void frame(const std::vector<FingerEvent>& events = {}) {
        platform.gfx.clear();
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

    ScratchData data;
    HeadlessPlatform platform;
    std::unique_ptr<EngineApp> app;
    FingerTracker touch;
};

enum class Scene { list, reading, reading_menu_open, about, select_reader, setting, tasbeeh };

void set_scene(BenchRun& run, Scene scene) {
    App& app = run.app->app;
    switch (scene) {
        case Scene::list:
            break;
        case Scene::reading:
        case Scene::reading_menu_open:
            run.tap(190, 316);  // the first surah
            if (scene == Scene::reading_menu_open) {
                run.frames(60);
                run.tap(80, 80);  // the menu button
            }
            break;
        case Scene::about:
            app.state = Screen::about;
            break;
        case Scene::select_reader:
            app.state = Screen::select_reader;
            break;
        case Scene::setting:
            app.state = Screen::setting;
            break;
        case Scene::tasbeeh:
            app.state = Screen::tasbeeh;
            break;
    }
    run.frames(120);  // fade-ins, glides and slides come to rest
}

void BM_Frame(benchmark::State& state, Scene scene, Screen expected) {
    const Canvas* canvas = shared_canvas();
    if (!canvas) {
        state.SkipWithError("the canvas's art or fonts are missing");
        return;
    }
    BenchRun run(*canvas);
    set_scene(run, scene);
    if (run.app->app.state != expected) {
        state.SkipWithError("the screen was left while setting up");
        return;
    }
    for (auto _ : state) {
        run.frame();
        benchmark::DoNotOptimize(run.platform.gfx.commands().data());
    }
    if (run.app->app.state != expected) {
        state.SkipWithError("the screen was left while measuring");
    }
    state.counters["draw_commands"] = static_cast<double>(run.platform.gfx.commands().size());
}
BENCHMARK_CAPTURE(BM_Frame, list, Scene::list, Screen::list);
BENCHMARK_CAPTURE(BM_Frame, reading, Scene::reading, Screen::show);
BENCHMARK_CAPTURE(BM_Frame, reading_menu_open, Scene::reading_menu_open, Screen::show);
BENCHMARK_CAPTURE(BM_Frame, about, Scene::about, Screen::about);
BENCHMARK_CAPTURE(BM_Frame, select_reader, Scene::select_reader, Screen::select_reader);
BENCHMARK_CAPTURE(BM_Frame, setting, Scene::setting, Screen::setting);
BENCHMARK_CAPTURE(BM_Frame, tasbeeh, Scene::tasbeeh, Screen::tasbeeh);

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
        run.platform.log.clear();
        auto globals = std::make_unique<Globals>(run.app->globals);
        auto app = std::make_unique<App>(run.platform.platform, *globals);
        MainObject main(*app);
        state.ResumeTiming();
        main.create();
        benchmark::DoNotOptimize(app->_duaa_array.data());
    }
}
BENCHMARK(BM_MainCreate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rafilon
