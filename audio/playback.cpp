// The facade's operations on the player: each goes to the background audio
// extension or to the engine's streams, as the back-end flag says at the call.
#include "audio/playback.h"

#include "app/app.h"
#include "audio/playback_backend.h"
#include "catalogue/track_catalogue.h"

namespace rafilon {

namespace {

int stream_id(double value) {
    return static_cast<int>(value);
}

bool has_stream(const App& app) {
    return app.snd >= 0;
}

void release_stream(App& app) {
    if (has_stream(app)) {
        app.p.streams.destroy_stream(stream_id(app.snd));
    }
    app.snd = -1;
    app.a = -1;
}

}  // namespace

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
        return;
    }
    EngineAudio& streams = app.p.streams;
    streams.stop_all();
    release_stream(app);  // the previous track's stream is not kept
    app.snd = streams.create_stream(track_path);
    if (has_stream(app)) {
        app.a = streams.play(stream_id(app.snd));
    }
}

void e_pause(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_pause();
    } else {
        app.p.streams.pause(stream_id(app.a));
    }
}

void e_resume(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_resume();
    } else {
        app.p.streams.resume(stream_id(app.a));
    }
}

void e_stop(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_stop();
    } else {
        app.p.streams.stop_all();
    }
}

void e_set_positions(App& app, double position) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_seek(position);
    } else {
        app.p.streams.set_position(stream_id(app.a), position);
    }
}

std::optional<double> e_get_positions(App& app) {
    if (app.length <= 1) {
        return std::nullopt;
    }
    if (plays_in_background(app)) {
        return app.p.audio.extaudio_get_currentposition().value_or(0);
    }
    return app.p.streams.position(stream_id(app.a));
}

std::optional<double> e_is_playing(App& app) {
    if (app.length <= 1) {
        return std::nullopt;
    }
    if (plays_in_background(app)) {
        return app.p.audio.extaudio_get_isplaying().value_or(0);
    }
    return app.p.streams.is_playing(stream_id(app.a)) ? 1 : 0;
}

double e_is_loaded(App& app) {
    if (plays_in_background(app)) {
        return app.p.audio.extaudio_get_isloaded().value_or(0);
    }
    return has_stream(app) ? 1 : 0;
}

void e_length(App& app) {
    if (plays_in_background(app)) {
        app.length = app.p.audio.extaudio_get_length();
    } else if (!(app.length >= 2)) {
        app.length = has_stream(app) ? app.p.streams.stream_length(stream_id(app.snd)) : 0;
    }
}

void e_send_to_java(App& app) {
    if (plays_in_background(app)) {
        app.p.audio.extaudio_send_proprties(app.g.sound_playback_proprties);
    }
}

void e_destroy(App& app) {
    if (!plays_in_background(app)) {
        release_stream(app);
    }
}

}  // namespace rafilon
