// What the picture costs: one frame of each screen drawn for a window of 405 x
// 720, 1080 x 1920, 1440 x 2560 and (a 20 : 9 phone, filled to its edges)
// 1080 x 2400 pixels with the SDL software renderer
// offscreen, beside the least a frame can cost at that size (one full-window
// copy of a single opaque texture with the same renderer, drawn whole every
// frame: a copy of its bytes); the time
// from creating the devices to the first frame of the main screen drawn; and
// one picture of the list, rendered and encoded.
// Goals: every screen at most 4x the baseline; start-up at most 60 ms; a
// picture at most 30 ms. The renderer copies a picture with a blend of its own,
// which is cheaper than SDL's blitter, and draws a screen's frame only where it
// changes; render_frame/sdl_copy is SDL's own clear and copy of one
// full-window texture, a yardstick that does not move with ours.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/bench_run.h"
#include "platform/sdl/sdl_handles.h"

namespace rafilon {
namespace {

using bench::BenchRun;

constexpr int window_width = Canvas::default_window_width;
constexpr int window_height = Canvas::default_window_height;

// The window sizes measured, and the suffix of their benchmarks' names.
struct WindowSize {
    int width, height;
    const char* suffix;
};
constexpr WindowSize window_sizes[] = {
    {window_width, window_height, ""},
    {1080, 1920, "_1080x1920"},
    {1440, 2560, "_1440x2560"},
    {1080, 2400, "_1080x2400"},
};

std::unique_ptr<Canvas> window_sized_canvas(benchmark::State& state, const WindowSize& size) {
    std::string error;
    std::unique_ptr<Canvas> canvas =
        Canvas::create_offscreen(find_share_dir(), error, size.width, size.height);
    if (!canvas) {
        state.SkipWithError(error.c_str());
    }
    return canvas;
}

void draw_frame(Canvas& canvas, const std::vector<DrawCommand>& commands) {
    canvas.begin_frame();
    canvas.draw(commands);
    canvas.present();
}

// The engine's frame runs outside the timing; its drawing is timed. The
// screens animate, so every frame is a new one.
void BM_RenderFrame(benchmark::State& state, Screen screen, bool menu_open, WindowSize size) {
    const std::unique_ptr<Canvas> canvas = window_sized_canvas(state, size);
    if (!canvas) {
        return;
    }
    BenchRun run(*canvas);
    if (!run.open(screen, menu_open)) {
        state.SkipWithError("the screen was left while setting up");
        return;
    }
    // The first drawings rasterise the art and bake the still layers.
    for (int i = 0; i < 3; ++i) {
        run.frame();
        draw_frame(*canvas, run.platform.gfx.commands());
    }
    for (auto _ : state) {
        state.PauseTiming();
        run.frame();
        state.ResumeTiming();
        draw_frame(*canvas, run.platform.gfx.commands());
    }
    state.counters["draw_commands"] = static_cast<double>(run.platform.gfx.commands().size());
}

// The list's background, drawn over the whole window from one texture.
void BM_RenderBaseline(benchmark::State& state, WindowSize size) {
    const std::unique_ptr<Canvas> canvas = window_sized_canvas(state, size);
    if (!canvas) {
        return;
    }
    // Drawn whole each frame: drawn only where it changes, it would not be drawn.
    canvas->redraw_only_changes(false);
    Graphics gfx(canvas->metrics());
    gfx.draw_sprite("menuBackSPR", 0, 0, 0, 1.25, 1.25);
    draw_frame(*canvas, gfx.commands());
    for (auto _ : state) {
        draw_frame(*canvas, gfx.commands());
    }
}

// SDL's software renderer on its own: the output cleared and one full-window
// texture copied onto it, as a frame of one layer costs without our renderer.
void BM_SdlCopy(benchmark::State& state, WindowSize size) {
    const SurfaceHandle output(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererHandle renderer(output ? SDL_CreateSoftwareRenderer(output.get()) : nullptr);
    const TextureHandle picture(
        renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, size.width, size.height)
                 : nullptr);
    if (!picture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // Any opaque pixels: a gradient, so that nothing is a run of one value.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) *
                                      static_cast<std::size_t>(size.height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    }
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), size.width * 4);
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }
}

const bool registered = [] {
    for (const WindowSize& size : window_sizes) {
        const std::string renderer = std::string("/software") + size.suffix;
        for (const bench::BenchScreen& s : bench::bench_screens()) {
            benchmark::RegisterBenchmark(("render_frame/" + std::string(s.name) + renderer).c_str(),
                                         BM_RenderFrame, s.screen, s.menu_open, size)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("render_frame/baseline" + renderer).c_str(),
                                     BM_RenderBaseline, size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("render_frame/sdl_copy" + renderer).c_str(), BM_SdlCopy, size)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The canvas (fonts, the art's sizes), the devices and the engine made, and
// frames run and drawn until the first frame of the main screen is drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder data{"rafilon-bench"};
        const HeadlessOptions options = bench::bench_options(data.path());
        state.ResumeTiming();
        std::string error;
        const std::unique_ptr<Canvas> canvas =
            Canvas::create_offscreen(options.share_dir, error, window_width, window_height);
        if (!canvas) {
            state.SkipWithError(error.c_str());
            return;
        }
        HeadlessDevices platform(options, *canvas);
        EngineApp app(platform.platform);
        FingerTracker touch;
        app.engine.start();
        while (app.engine.main_frames() == 0) {
            platform.gfx.clear();
            app.engine.run_frame(touch.next_frame({}));
            draw_frame(*canvas, platform.gfx.commands());
        }
        state.PauseTiming();
        app.engine.end();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Name("start_to_first_frame")->Unit(benchmark::kMillisecond);

// The settled list pictured as a headless run does: the frame drawn on the
// 720 x 1280 canvas and written as a PNG. "cold" is a run's first picture, which
// also rasterises the art and the glyphs it shows.
void BM_Screenshot(benchmark::State& state, bool cold) {
    std::string error;
    std::unique_ptr<Canvas> canvas = Canvas::create_offscreen(find_share_dir(), error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    BenchRun run(*canvas);
    const std::string path =
        (std::filesystem::temp_directory_path() / "rafilon-render-bench.png").string();
    // A cold picture is drawn on a canvas of its own, made afresh each time; the
    // run keeps the canvas that measures its text.
    std::unique_ptr<Canvas> fresh;
    for (auto _ : state) {
        // Each picture is of a new frame (the decoration turns), as in a run.
        state.PauseTiming();
        run.frame();
        if (cold && !(fresh = Canvas::create_offscreen(find_share_dir(), error))) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        Canvas& drawn = cold ? *fresh : *canvas;
        draw_frame(drawn, run.platform.gfx.commands());
        if (!drawn.save_png(path)) {
            state.SkipWithError("cannot write the picture");
            break;
        }
    }
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK_CAPTURE(BM_Screenshot, warm, false)->Name("screenshot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screenshot, cold, true)
    ->Name("screenshot/cold")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rafilon
