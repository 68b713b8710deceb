#include "program/native/window_run.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/canvas.h"
#include "program/app_folders.h"
#include "program/canvas_target.h"
#include "program/engine_app.h"
#include "program/frame.h"
#include "program/native/frame_pacer.h"
#include "program/native/frame_stats.h"
#include "program/native/huge_page_blocks.h"
#include "program/native/no_audio_notice.h"
#include "program/native/stop_signals.h"
#include "program/native/window_devices.h"

namespace rafilon {

namespace {

// Without a display SDL falls back to a video driver whose windows nobody sees;
// that is wanted only when asked for by name.
bool shows_on_a_display() {
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return (driver != "offscreen" && driver != "dummy") ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

// The name of a start-up's list of art read ahead: one for each window size.
std::string start_up_name(const WindowOptions& window) {
    return "window-" + std::to_string(window.width) + "x" + std::to_string(window.height) +
           (window.fullscreen ? "-fullscreen" : "");
}

}  // namespace

int run_window(const WindowOptions& window, const HeadlessOptions& folders, std::ostream& err) {
    if (!make_data_dir(folders.data_dir, err)) {
        return exit_code::failed;
    }
    // Before SDL starts and the art is read: the start-up fills many
    // screenfuls of new pixels.
    map_large_sdl_blocks_in_huge_pages();
    // Taken before SDL starts, which then leaves the stop signals to it: a
    // hang-up (the terminal closed) ends the window as closing it does.
    const StopSignals stop;
    // The art that the last start-up of this window size drew first is read
    // while the window opens.
    RasterCache art_cache(default_raster_cache_dir());
    art_cache.read_ahead(start_up_name(window));
    std::string error;
    const std::unique_ptr<Canvas> canvas = Canvas::create_window(
        window.width, window.height, window.fullscreen, folders.share_dir, error);
    if (!canvas) {
        err << "rafilon: " << error << '\n';
        return exit_code::failed;
    }
    if (!shows_on_a_display()) {
        err << "rafilon: no display was found, so no window can be shown; run "
               "'rafilon --tour DIR' for pictures of every screen, or 'rafilon --headless "
               "--frames N' (see rafilon --help)\n";
        return exit_code::failed;
    }

    canvas->sprites().set_cache(art_cache);
    WindowDevices devices(folders, *canvas);
    const auto app = std::make_unique<EngineApp>(devices.platform);
    CanvasTarget target(*canvas, devices.gfx, [&devices, &app] {
        devices.share.draw_notice(devices.gfx);
        if (devices.audio.output_missing() && app->app.nav.state == Screen::show) {
            draw_no_audio_notice(devices.gfx);
        }
    });
    FramePacer pacer;
    // The ad network answers within the launch screen's first frames, which
    // are drawn without waiting so that the main screen shows sooner.
    constexpr int unpaced_launch_frames = 10;
    int launch_frames = 0;
    std::optional<FrameStats> stats;
    if (window.stats) {
        stats.emplace(err);
    }

    app->engine.start();
    for (bool open = true; open;) {
        // The new window's first events (mapped, focused, the pointer come in)
        // take SDL several round trips to the display, which is busy showing
        // the window then: they wait in the queue until the list is shown, as
        // long as the launch frames go unpaced.
        const bool events_wait =
            app->engine.main_frames() == 0 && launch_frames < unpaced_launch_frames;
        for (SDL_Event event; !events_wait && SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                open = false;
            }
            target.handle(event);
        }
        if (!open || stop.received()) {
            break;
        }
        const bool launch_frame = !app->engine.on_main_screen();
        const bool first_main_frame = app->engine.main_frames() == 0;
        // The unpaced launch frames pass too quickly to be seen: they are run
        // but not drawn, so that the list is drawn the sooner.
        run_frame(app->engine, target,
                  launch_frame && launch_frames < unpaced_launch_frames ? Shown::no : Shown::yes);
        if (launch_frame) {
            // The frame in which the gate opens is a launch frame too: the
            // main screen's first frame follows without a wait.
            if (++launch_frames > unpaced_launch_frames) {
                pacer.wait_for_next_frame();
            }
        } else if (first_main_frame) {
            if (stats) {
                stats->main_screen_shown();
            }
            art_cache.end_start_up();
            devices.media.start();
            pacer = FramePacer();  // the main screen's frames are paced from here
        } else {
            pacer.wait_for_next_frame();
        }
        if (stats) {
            stats->frame_done();
        }
    }
    app->engine.end();
    return exit_code::ok;
}

}  // namespace rafilon
