// The facade's operations on the player: each goes to the background audio
// extension while the back-end flag is set, and does nothing otherwise.
#include "audio/playback.h"

#include "app/app.h"
#include "audio/playback_backend.h"
#include "catalogue/track_catalogue.h"

namespace rafilon {

void e_quran_nuvira_ini(App&) {}

void e_quran_nuvira_create_array(App& app) {
    app.g.sound_playback_in_background = 1;
    app.g.sound_playback_proprties = 2;
    e_array_create(app.g);
}

void e_play(App& app, const std::string& track_path) {
    app.length = 0;
    app.e_inner_selected_ii = 0;
    app.is_stopped_timer = 0;
    if (plays_in_background(app)) {
        app.p.audio.extaudio_play_local(e_export_array_to_android(app.g.audio_filename_arr),
                                        track_path, app.g.sound_playback_proprties);
    }
}

void e_pause(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_pause();
    }
}

void e_resume(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_resume();
    }
}

void e_stop(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_stop();
    }
}

void e_set_positions(App& app, double position) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_seek(position);
    }
}

std::optional<double> e_get_positions(App& app) {
    if (app.length <= 1 || !plays_in_background(app)) {
        return std::nullopt;
    }
    return app.p.audio.extaudio_get_currentposition().value_or(0);
}

std::optional<double> e_is_playing(App& app) {
    if (app.length <= 1 || !plays_in_background(app)) {
        return std::nullopt;
    }
    return app.p.audio.extaudio_get_isplaying().value_or(0);
}

double e_is_loaded(App& app) {
    if (plays_in_background(app)) {
        return app.p.audio.extaudio_get_isloaded().value_or(0);
    }
    return 0;
}

void e_length(App& app) {
    if (plays_in_background(app)) {
        app.length = app.p.audio.extaudio_get_length();
    }
}

void e_send_to_java(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_send_proprties(app.g.sound_playback_proprties);
    }
}

void e_destroy(App&) {}

}  // namespace rafilon
