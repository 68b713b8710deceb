// rafilon in the browser: the app on the page's canvas (SDL over WebGL) with
// the page's own devices (the audio element, the share sheet, the wake lock,
// the data folder in IndexedDB), SDL's drawing and input, and the simulated ad
// network as on the desktop. The page calls back at the display's rate; the
// app steps at 60 frames a second (FrameSchedule).
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <string>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_texts.h"
#include "catalogue/track_names.h"
#include "platform/finger_events.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "platform/utf8.h"
#include "platform/web/html_audio_player.h"
#include "platform/web/web_ini_store.h"
#include "platform/web/web_os.h"
#include "platform/web/web_share.h"
#include "program/app_folders.h"
#include "program/engine_app.h"
#include "program/frame_schedule.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

// clang-format off
// Lets the page know (and the tests measure) that the app's first frame is up.
EM_JS(void, first_frame_shown, (), {
    performance.mark('rafilon-first-frame');
    document.documentElement.dataset.rafilon = 'running';
});
EM_JS(void, show_start_failure, (const char* message), {
    console.error('Rafilon cannot start: ' + UTF8ToString(message));
    Module['rafilonShowFailure']('Rafilon cannot start here: ' + UTF8ToString(message) + '.');
});
// clang-format on

// What the lock screen shows for a track "KEY/067.ogg": the surah's name and the reciter.
HtmlAudioPlayer::TrackInfo describe_track(const std::string& track) {
    HtmlAudioPlayer::TrackInfo info;
    info.title = to_utf8(get_sura_name(sura_name_from_real(track)));
    for (const ReciterEntry& reciter : reciter_entries) {
        if (track.rfind(std::string(reciter.folder_key) + "/", 0) == 0) {
            info.artist = reciter.name;
        }
    }
    return info;
}

struct WebRun {
    explicit WebRun(std::unique_ptr<Canvas> made)
        : canvas(std::move(made)),
          gfx(canvas->metrics()),
          ini(default_data_dir()),
          audio(describe_track),
          notice(convert_to_ar_eng),
          share(notice),
          ads(AdScenario::test),
          platform{gfx, ini, os, audio, share, ads, log},
          app(std::make_unique<EngineApp>(platform)),
          input(*canvas) {}

    // One display callback: the events since the last one, then the frames due;
    // the last frame's drawing is shown.
    void callback() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            input.handle(event);
        }
        const int due = schedule.frames_due(emscripten_get_now());
        for (int i = 0; i < due; ++i) {
            app->engine.run_frame(touch.next_frame(input.take_events()));
            share.poll();
            notice.draw_notice(gfx);
        }
        if (due > 0) {
            canvas->begin_frame();
            canvas->draw(gfx.commands());
            canvas->present();
            if (!shown) {
                shown = true;
                first_frame_shown();
            }
        }
    }

    std::unique_ptr<Canvas> canvas;
    CallLog log;
    Graphics gfx;
    WebIniStore ini;
    WebOs os;
    HtmlAudioPlayer audio;
    SdlShare notice;
    WebShare share;
    SimulatedAdNetwork ads;
    Platform platform;
    std::unique_ptr<EngineApp> app;
    SdlInput input;
    FingerTracker touch;
    FrameSchedule schedule;
    bool shown = false;
};

void run_callback(void* run) {
    static_cast<WebRun*>(run)->callback();
}

}  // namespace

}  // namespace rafilon

int main() {
    using namespace rafilon;
    // Keys are read on the canvas only: the page's own shortcuts stay the browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    std::string error;
    // A size unlike the page's: SDL then takes the canvas's size from the page's
    // style (the whole viewport) and follows it when the viewport changes.
    std::unique_ptr<Canvas> canvas = Canvas::create_window(1, 1, false, find_share_dir(), error);
    if (!canvas) {
        show_start_failure(error.c_str());
        return 1;
    }
    // Lives as long as the page.
    auto* run = new WebRun(std::move(canvas));
    run->app->engine.start();
    emscripten_set_main_loop_arg(run_callback, run, 0, 1);
    return 0;
}
