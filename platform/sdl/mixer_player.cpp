#include "platform/sdl/mixer_player.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/audio_files.h"
#include "platform/play_list.h"
#include "platform/sdl/stretched_track.h"
#include "platform/sdl/track_music.h"

namespace rafilon {

namespace {

constexpr auto refresh_interval = std::chrono::milliseconds(10);

// The audio thread's callback, under the device's lock: the hooked track's
// output, or silence.
void SDLCALL feed_music(void* hook, Uint8* stream, int bytes) {
    if (StretchedTrack* track = *static_cast<StretchedTrack**>(hook)) {
        track->fill(stream, bytes);
    } else {
        SDL_memset(stream, 0, static_cast<size_t>(bytes));
    }
}

}  // namespace

MixerPlayer::MixerPlayer(std::string audio_folder) : folder_(std::move(audio_folder)) {
    sdl_audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!sdl_audio_) {
        std::fprintf(stderr, "rafilon: no audio output: %s\n", SDL_GetError());
        audio_failed_ = output_missing_ = true;
    }
    thread_ = std::thread([this] { run(); });
}

MixerPlayer::~MixerPlayer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        ++track_commands_;
    }
    wake_.notify_one();
    thread_.join();
    if (sdl_audio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The calls of the app: queued for the player thread. Calls whose effect the
// app may poll in the same frame also set the snapshot at once.
void MixerPlayer::send(Command command, const Snapshot* at_once) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (command.action == Action::play || command.action == Action::stop) {
            ++track_commands_;
        }
        command.count = track_commands_;
        commands_.push_back(std::move(command));
        if (at_once) {
            published_ = *at_once;
        }
    }
    wake_.notify_one();
}

void MixerPlayer::play_local(const std::string& play_list, const std::string& start, double mode) {
    mode_ = mode;
    Command command{Action::play, split_play_list(play_list), std::nullopt, 0};
    command.start = start_index(command.tracks, start);
    Snapshot starting;
    starting.index = command.start.value_or(0);
    send(std::move(command), &starting);
}

void MixerPlayer::pause() {
    Snapshot paused = snapshot();
    paused.playing = false;
    send(Command{Action::pause, {}, std::nullopt, 0}, &paused);
}

void MixerPlayer::resume() {
    send(Command{Action::resume, {}, std::nullopt, 0}, nullptr);
}

void MixerPlayer::stop() {
    Snapshot stopped;
    stopped.index = snapshot().index;
    send(Command{Action::stop, {}, std::nullopt, 0}, &stopped);
}

void MixerPlayer::seek(double position) {
    send(Command{Action::seek, {}, std::nullopt, position}, nullptr);
}

void MixerPlayer::set_speed(double rate) {
    send(Command{Action::speed, {}, std::nullopt, rate}, nullptr);
}

void MixerPlayer::set_volume(double volume) {
    send(Command{Action::volume, {}, std::nullopt, volume}, nullptr);
}

MixerPlayer::Snapshot MixerPlayer::snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return published_;
}

double MixerPlayer::extaudio_get_length() {
    return snapshot().length;
}

std::optional<double> MixerPlayer::extaudio_get_currentposition() {
    return snapshot().position;
}

std::optional<double> MixerPlayer::extaudio_get_isplaying() {
    return snapshot().playing ? 1 : 0;
}

double MixerPlayer::extaudio_get_current_selected_ii() {
    return static_cast<double>(snapshot().index);
}

std::optional<double> MixerPlayer::extaudio_get_isloaded() {
    return snapshot().loaded ? 1 : 0;
}

// The player thread: takes the queued calls one by one, notices the end of a
// track, and refreshes the snapshot.
void MixerPlayer::run() {
    for (;;) {
        std::optional<Command> command;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait_for(lock, refresh_interval, [this] { return quit_ || !commands_.empty(); });
            if (quit_) {
                break;
            }
            if (!commands_.empty()) {
                command = std::move(commands_.front());
                commands_.pop_front();
            }
        }
        if (command) {
            handled_count_ = command->count;
            handle(*command);
        } else if (active_ && !paused_ && music_->finished() && track_wanted()) {
            // (A track whose reads were called off has stopped early: the command
            // that called them off is next, not the end-of-track mode.)
            end_of_track();
        }
        publish();
    }
    free_music();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    // SDL keeps its error text per thread; this thread is not one of SDL's own.
    SDL_TLSCleanup();
}

void MixerPlayer::handle(const Command& command) {
    switch (command.action) {
        case Action::play:
            free_music();
            tracks_ = command.tracks;
            index_ = command.start.value_or(0);
            length_ = ended_position_ = 0;
            if (command.start) {
                start_track(*command.start);
            }
            break;
        case Action::pause:
            if (active_ && !paused_) {
                music_->set_paused(true);
                paused_ = true;
            }
            break;
        case Action::resume:
            if (active_ && paused_) {
                paused_ = false;
                if (at_end_) {
                    end_of_track();
                } else {
                    music_->set_paused(false);
                }
            }
            break;
        case Action::stop:
            free_music();
            length_ = ended_position_ = 0;
            break;
        case Action::speed:
            speed_ = command.position;
            if (music_) {
                music_->set_speed(speed_);
            }
            break;
        case Action::volume:
            volume_ = command.position;
            if (music_) {
                music_->set_volume(volume_);
            }
            break;
        case Action::seek:
            // A seek to or beyond the end ends the track and the mode applies; while
            // paused, the track waits at its end until it is resumed.
            if (!active_) {
                break;
            }
            at_end_ = command.position >= length_;
            if (!at_end_) {
                music_->seek(std::max(0.0, command.position));
            } else if (!paused_) {
                end_of_track();
            }
            break;
    }
}

bool MixerPlayer::open_audio() {
    if (device_ == 0 && !audio_failed_) {
        SDL_AudioSpec wanted{};
        wanted.freq = 44100;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 2048;
        wanted.callback = feed_music;
        wanted.userdata = &hooked_;
        // The output's own rate and channels are taken; SDL converts from the
        // signed 16-bit samples the track gives.
        SDL_AudioSpec output{};
        device_ =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &output,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device_ == 0) {
            std::fprintf(stderr, "rafilon: no audio output: %s\n", SDL_GetError());
            audio_failed_ = output_missing_ = true;
        } else {
            output_rate_ = output.freq;
            output_channels_ = output.channels;
            SDL_PauseAudioDevice(device_, 0);
        }
    }
    return device_ != 0;
}

void MixerPlayer::hook(StretchedTrack* track) {
    SDL_LockAudioDevice(device_);
    hooked_ = track;
    SDL_UnlockAudioDevice(device_);
}

void MixerPlayer::start_track(size_t index) {
    free_music();
    index_ = index;
    length_ = ended_position_ = 0;
    std::optional<PlayableTrack> track = open_playable_track(folder_, tracks_[index]);
    if (!track || !open_audio()) {
        return;
    }
    music_ =
        StretchedTrack::open(std::move(track->file), TrackReads{&track_commands_, handled_count_},
                             output_rate_, output_channels_);
    if (!music_) {
        if (track_wanted()) {
            std::fprintf(stderr, "rafilon: cannot play %s: the decoder refuses it\n",
                         track->path.c_str());
        }
        return;
    }
    length_ = track->seconds;
    music_->set_speed(speed_);
    music_->set_volume(volume_);
    hook(music_.get());
    active_ = true;
}

void MixerPlayer::free_music() {
    if (music_) {
        // Once the hook is taken away the audio thread no longer reads the track.
        hook(nullptr);
        music_.reset();
    }
    active_ = paused_ = at_end_ = false;
}

void MixerPlayer::end_of_track() {
    const std::optional<size_t> next = track_after_end(index_, tracks_.size(), mode_);
    if (next) {
        start_track(*next);
    } else {
        const double length = length_;
        free_music();
        length_ = ended_position_ = length;
    }
}

// Copies the player's state for the app, unless calls are still queued: their
// snapshot, set when they were made, stands until they have been handled.
void MixerPlayer::publish() {
    Snapshot now;
    now.length = length_;
    now.position = ended_position_;
    if (at_end_) {
        now.position = length_;
    } else if (active_) {
        now.position = std::min(music_->position(), length_);
    }
    now.playing = active_ && !paused_;
    now.index = index_;
    now.loaded = music_ != nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    if (commands_.empty()) {
        published_ = now;
    }
}

}  // namespace rafilon
