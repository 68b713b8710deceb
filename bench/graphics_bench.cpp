// Drawing a frame's draw list on the offscreen canvas (the cost of one headless
// screenshot), and writing it as a PNG.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/sdl/canvas.h"
#include "program/app_folders.h"

namespace rafilon {
namespace {

// A frame shaped like the surah list: full-canvas layers, eleven buttons with
// their titles, decorations turned and blended, the title with a gradient.
void draw_list_like_frame(Graphics& g) {
    g.set_text_shadow({5, 0, 1, 1});
    g.set_text_align(HAlign::centre, VAlign::top);
    g.draw_sprite("menuBackSPR", 0, 0, 0, 1.25f, 1.25f, 0, c_white, 1);
    g.draw_sprite_tiled("tasbeeh_bac_2", 0, 0, 0, 1, 1, c_white, 0.2f);
    g.draw_sprite("Sprite20_1", 0, 360, 640, 5, 5, -33, c_white, 0.3f);
    g.set_blend(Blend::additive);
    g.draw_sprite("_cloud_spr", 0, -120, 300, 1, 1, 0, c_white, 0.5f);
    g.set_blend(Blend::alpha);
    const Text title{0x06E6, 0xFEE2, 0xFEDC, 0xFEE0, 0xFEE4, 0xFEDF, 0xFE8D,
                     U' ',   0xFE93, 0xFEAD, 0xFEEE, 0xFEB3, 0x06E6};
    for (int i = 0; i < 11; ++i) {
        const float x = i % 2 == 0 ? 540.0f : 190.0f;
        const float y = 315.0f + 120.0f * static_cast<float>(i / 2);
        g.draw_sprite("buttonSPR", 0, x, y, 1, 1, 0, c_white, 1);
        g.draw_text(x, y - 25, title, 1.4f, 1.4f, 0, all_corners(c_white), 1);
    }
    g.draw_sprite("Sprite20", 0, 360, 110, 1, 1, 0, c_white, 1);
    g.draw_roundrect({40, 1080, 680, 1100}, 10, all_corners(make_colour(200, 170, 90)), 0.6f,
                     false);
    g.draw_text(360, 80, title, 1.5f, 1.5f, 0,
                {c_white, c_white, make_colour(255, 200, 100), make_colour(255, 200, 100)}, 1);
}

struct RecordedFrame {
    RecordedFrame() : canvas(Canvas::create_offscreen(find_share_dir(), error)) {
        if (canvas) {
            Graphics list(canvas->metrics());
            draw_list_like_frame(list);
            commands = list.commands();
            // The first drawing rasterises the glyphs; later ones reuse them.
            canvas->begin_frame();
            canvas->draw(commands);
        }
    }
    std::string error;
    std::unique_ptr<Canvas> canvas;
    std::vector<DrawCommand> commands;
};

void BM_DrawListLikeFrameOffscreen(benchmark::State& state) {
    RecordedFrame frame;
    if (!frame.canvas) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    for (auto _ : state) {
        frame.canvas->begin_frame();
        frame.canvas->draw(frame.commands);
        benchmark::DoNotOptimize(frame.canvas->snapshot());
    }
}
BENCHMARK(BM_DrawListLikeFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_SaveCanvasPng(benchmark::State& state) {
    RecordedFrame frame;
    if (!frame.canvas) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "rafilon-graphics-bench.png").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.canvas->save_png(path));
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveCanvasPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rafilon
