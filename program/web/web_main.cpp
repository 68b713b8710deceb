// rafilon in the browser: the app on the page's canvas (SDL over WebGL) with
// the page's own devices (the audio element, the share sheet, the wake lock,
// the data folder in IndexedDB), SDL's drawing and input, and the simulated ad
// network as on the desktop. The page calls back at the display's rate; the
// app steps at 60 frames a second (FrameSchedule). The page's layer of DOM
// elements follows the controls on screen, and asks for keys (the back
// gesture) and taps on controls by label through the exported calls; the
// page's storage says when another tab changed the stored files and when the
// page is hidden or left. The canvas keeps clear of the page's safe-area
// insets (a phone's notch and home indicator), measured at the start and on
// every resize.
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/resume_session.h"
#include "app/stored_choices.h"
#include "platform/sdl/canvas.h"
#include "program/app_folders.h"
#include "program/canvas_target.h"
#include "program/engine_app.h"
#include "program/frame.h"
#include "program/frame_schedule.h"
#include "program/web/page_layer.h"
#include "program/web/web_devices.h"

namespace rafilon {

namespace {

// clang-format off
// Lets the page know (and the tests measure) that the app's first frame is up.
EM_JS(void, first_frame_shown, (), {
    performance.mark('rafilon-first-frame');
    document.documentElement.dataset.rafilon = 'running';
    // The keys reach the app through the canvas: it takes the focus at once.
    Module['canvas'].focus();
});
EM_JS(void, watch_safe_area, (), {
    var probe = document.createElement('div');
    probe.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; ' +
        'padding: env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
    function measure() {
        var style = getComputedStyle(probe);
        Module['_rafilon_set_insets'](parseFloat(style.paddingTop) || 0,
                                      parseFloat(style.paddingRight) || 0,
                                      parseFloat(style.paddingBottom) || 0,
                                      parseFloat(style.paddingLeft) || 0);
    }
    addEventListener('resize', measure);
    measure();
});
EM_JS(void, show_start_failure, (const char* message), {
    console.error('Rafilon cannot start: ' + UTF8ToString(message));
    Module['rafilonShowFailure']('Rafilon cannot start here: ' + UTF8ToString(message) + '.');
});
// clang-format on

// SDL's WebGL renderer links each shader program on its first use and asks
// whether it linked, which waits for the GPU process to have done it (and all
// the drawing queued before). Drawn once here, with a colour and with a
// texture as the app draws, before the first frame, the programs are linked
// while nothing else is queued, not in the middle of the app's frames.
void link_shader_programs(SDL_Renderer* renderer) {
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &pixel);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (texture != nullptr) {
        const Uint32 black = 0xFF000000;
        SDL_UpdateTexture(texture, nullptr, &black, 4);
        SDL_RenderCopy(renderer, texture, nullptr, &pixel);
        SDL_DestroyTexture(texture);  // after its drawing is sent
    }
    SDL_RenderFlush(renderer);
}

struct WebRun {
    explicit WebRun(std::unique_ptr<Canvas> made)
        : canvas(std::move(made)),
          devices(*canvas),
          app(std::make_unique<EngineApp>(devices.platform)),
          target(*canvas, devices.gfx, [this] { devices.draw_over(); }) {}

    // One display callback: the events since the last one, then the frames due;
    // the last frame's drawing is shown.
    void callback() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            target.handle(event);
        }
        const int due = schedule.frames_due(emscripten_get_now());
        for (int i = 0; i < due; ++i) {
            run_frame(app->engine, target, i + 1 == due ? Shown::yes : Shown::no);
        }
        if (due > 0) {
            layer.update(app->app, canvas->window_viewport());
        }
        if (due > 0 && !shown) {
            shown = true;
            first_frame_shown();
        }
    }

    std::unique_ptr<Canvas> canvas;
    WebDevices devices;
    std::unique_ptr<EngineApp> app;
    CanvasTarget target;
    FrameSchedule schedule;
    PageLayer layer;
    bool shown = false;
};

// The page's run, for the calls the page makes; set once in main().
WebRun* page_run = nullptr;

void run_callback(void* run) {
    static_cast<WebRun*>(run)->callback();
}

}  // namespace

}  // namespace rafilon

// A key press the page asks for, by Key's number (the back gesture is Key::back, 4).
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_press_key(int number) {
    using rafilon::Key;
    if (rafilon::page_run != nullptr && number >= static_cast<int>(Key::tab) &&
        number <= static_cast<int>(Key::right)) {
        rafilon::page_run->target.press(static_cast<Key>(number));
    }
}

// A tap on the control labelled LABEL in the next frame, as a finger's would be
// (a screen reader activating the page's element of that control).
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_tap_control(const char* label) {
    if (rafilon::page_run != nullptr && label != nullptr) {
        rafilon::page_run->app->app.ui.activated = label;
    }
}

// The page's safe-area insets, in CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_set_insets(double top, double right, double bottom,
                                                        double left) {
    if (rafilon::page_run != nullptr) {
        rafilon::page_run->canvas->set_insets(rafilon::Insets{top, right, bottom, left});
    }
}

// The stored files changed under the app (another tab saved them): the app
// takes its settings, reciter and last reading again.
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_data_changed() {
    if (rafilon::page_run != nullptr) {
        rafilon::take_stored_choices(rafilon::page_run->app->app);
    }
}

// The page is being hidden or left, which the app is never told otherwise: it
// keeps where the reading stands, as it does at exit.
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_page_hidden() {
    if (rafilon::page_run != nullptr) {
        rafilon::keep_reading_now(rafilon::page_run->app->app);
    }
}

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
    // The page's title, which SDL sets from the window's.
    SDL_SetWindowTitle(canvas->window(), "رافيلون");
    link_shader_programs(SDL_GetRenderer(canvas->window()));
    // Lives as long as the page.
    auto* run = new WebRun(std::move(canvas));
    page_run = run;
    watch_safe_area();
    run->app->engine.start();
    emscripten_set_main_loop_arg(run_callback, run, 0, 1);
    return 0;
}
