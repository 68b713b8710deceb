/*
 * Keeps opened tracks under stream numbers and plays them on SDL_mixer's one music channel. Each
 * successful play hands out a fresh instance number, and position, seek, pause and resume act only
 * while that number is the current one. A stale number is therefore harmless: it reads as position
 * 0 and not playing.
 */
#include "platform/sdl/mixer_streams.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/audio_files.h"
#include "platform/sdl/track_music.h"

namespace rafilon {

MixerStreams::MixerStreams(std::string audio_folder) : folder_(std::move(audio_folder)) {}

MixerStreams::~MixerStreams() {
    // Playback halts before the music is freed, and the device closes only after that.
    stop_all();
    for (const auto& [id, music] : streams_) {
        Mix_FreeMusic(music);
    }
    if (audio_open_) {
        Mix_CloseAudio();
    }
    if (sdl_audio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A step that failed is tried again at the next stream; one that succeeded is kept.
bool MixerStreams::open_audio() {
    if (!sdl_audio_) {
        sdl_audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (sdl_audio_ && !audio_open_) {
        audio_open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    }
    return audio_open_;
}

Mix_Music* MixerStreams::music_of(int stream) const {
    const auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : found->second;
}

int MixerStreams::create_stream(const std::string& path) {
    std::optional<PlayableTrack> track = open_playable_track(folder_, path);
    if (!track || !open_audio()) {
        return -1;
    }
    Mix_Music* music = load_track_music(std::move(track->file), TrackReads{});
    if (!music) {
        std::fprintf(stderr, "rafilon: cannot play %s: %s\n", track->path.c_str(), Mix_GetError());
        return -1;
    }
    streams_[next_stream_] = music;
    return next_stream_++;
}

void MixerStreams::destroy_stream(int stream) {
    Mix_Music* music = music_of(stream);
    if (!music) {
        return;
    }
    // Forgets the instance too, so no later call looks up the freed music.
    if (stream == playing_stream_) {
        stop_all();
    }
    Mix_FreeMusic(music);
    streams_.erase(stream);
}

double MixerStreams::stream_length(int stream) {
    Mix_Music* music = music_of(stream);
    // SDL_mixer reports an unknown duration as -1, which becomes 0 here.
    return music ? std::max(0.0, Mix_MusicDuration(music)) : 0;
}

int MixerStreams::play(int stream) {
    Mix_Music* music = music_of(stream);
    if (!music || Mix_PlayMusic(music, 1) != 0) {
        return -1;
    }
    playing_stream_ = stream;
    instance_ = next_instance_++;
    return instance_;
}

double MixerStreams::position(int instance) {
    if (!is_current(instance)) {
        return 0;
    }
    const double seconds = Mix_GetMusicPosition(music_of(playing_stream_));
    return std::max(0.0, seconds);
}

void MixerStreams::set_position(int instance, double seconds) {
    if (is_current(instance)) {
        // In a 200 s track, 250 becomes 200 and -3 becomes 0; with an unknown length every seek
        // goes to 0.
        Mix_SetMusicPosition(std::clamp(seconds, 0.0, stream_length(playing_stream_)));
    }
}

bool MixerStreams::is_playing(int instance) {
    // Paused music still counts as playing to SDL_mixer, hence the second check.
    return is_current(instance) && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerStreams::pause(int instance) {
    if (is_current(instance)) {
        Mix_PauseMusic();
    }
}

void MixerStreams::resume(int instance) {
    if (is_current(instance)) {
        Mix_ResumeMusic();
    }
}

void MixerStreams::stop_all() {
    if (audio_open_) {
        Mix_HaltMusic();
    }
    instance_ = -1;
    playing_stream_ = -1;
}

}  // namespace rafilon
