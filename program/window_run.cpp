/*
 * Runs the app in a desktop window from set-up to quit. The data folder, the canvas and the
 * display are checked first, and a failure in one ends the run before the engine starts. Then each
 * turn of the loop takes SDL's events through the input and finger tracker into one engine frame,
 * whose draw list the canvas shows. The pacer sets the time between turns.
 */
#include "program/window_run.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/ini_file_store.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/mixer_player.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "program/app_folders.h"
#include "program/engine_app.h"
#include "program/frame_pacer.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

// Without a display SDL falls back to a video driver whose windows nobody sees;
// that is wanted only when asked for by name.
bool shows_on_a_display() {
    // The name is known only once SDL's video is running, so run_window asks after making its
    // window. The null check matters because a std::string cannot be made from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return (driver != "offscreen" && driver != "dummy") ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

int run_window(const WindowOptions& window, const HeadlessOptions& folders, std::ostream& err) {
    if (!make_data_dir(folders.data_dir, err)) {
        return exit_code::failed;
    }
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

    // Locals are destroyed in reverse order, so the app goes before the platform and devices it
    // was given, and the canvas after them all. Keep anything used by a later line above it.
    CallLog log;
    Graphics gfx(canvas->metrics());
    IniFileStore ini(folders.data_dir);
    SdlOs os;
    MixerPlayer audio(folders.audio_dir);
    SdlShare share(convert_to_ar_eng);
    SimulatedAdNetwork ads(AdScenario::test);
    Platform platform{gfx, ini, os, audio, share, ads, log};
    const auto app = std::make_unique<EngineApp>(platform);
    SdlInput input(*canvas);
    FingerTracker touch;
    FramePacer pacer;

    app->engine.start();
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                open = false;
            }
            input.handle(event);
        }
        // A quit leaves before another frame is run or drawn, though the events queued with it
        // have been handled.
        if (!open) {
            break;
        }
        app->engine.run_frame(touch.next_frame(input.take_events()));
        // The notice joins the same draw list after the app's own drawing, so it lies on top; it
        // must come before the canvas reads the commands.
        share.draw_notice(gfx);
        canvas->begin_frame();
        canvas->draw(gfx.commands());
        canvas->present();
        pacer.wait_for_next_frame();
    }
    app->engine.end();
    return exit_code::ok;
}

}  // namespace rafilon
