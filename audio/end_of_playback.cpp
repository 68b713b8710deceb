// The end-of-track mode worked out from the settings, and the return to the
// list once playback has been found stopped on more than 100 frames.
#include "app/app.h"
#include "audio/playback.h"
#include "audio/playback_backend.h"

namespace rafilon {

namespace {

// End-of-track mode: 0 stop, 1 play the same track again, 2 go on to the next.
// Rows: repeat_var off, on; columns: go_reader_var off, on.
constexpr double end_of_track_modes[2][2] = {{0, 2}, {1, 1}};

// Frames without playback, not paused, after which the reading screen ends.
constexpr double stopped_frames_limit = 100;

double end_of_track_mode(const App& app) {
    return end_of_track_modes[is_set(app.repeat_var)][is_set(app.go_reader_var)];
}

}  // namespace

void e_check_end_rizur_nuvira_apps(App& app) {
    if (!plays_in_background(app)) {
        return;
    }
    app.g.sound_playback_proprties = end_of_track_mode(app);
    const bool playing = is_set(e_is_playing(app).value_or(0));
    if (playing || is_set(app.PausePlay)) {
        return;
    }
    app.is_stopped_timer += 1;
    if (app.is_stopped_timer > stopped_frames_limit) {
        e_stop(app);
        app.state = Screen::list;
    }
}

}  // namespace rafilon
