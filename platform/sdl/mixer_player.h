// The background audio extension: a player of the app's own over SDL's audio
// output, whose callback it feeds with the decoded track, time-stretched to the speed
// in use with the pitch kept (stretched_track.h).
// It plays the play list by itself on its own thread, moving on at each end of a
// track by the mode in force (0 stop, 1 the same track again, 2 the next one; at
// the end of the list it stops). Every call returns at once: the calls are
// queued for the player thread, which opens the audio device, loads and decodes.
// The polled values are a snapshot that the player thread refreshes about every
// 10 ms under a mutex held only to copy it. Length and position are in seconds.
//
// Track paths ("KEY/067.ogg") are resolved under the audio folder; a path that
// would leave it, or a file that the scan does not find playable or the decoder
// refuses, plays nothing: the player stops on that track. A new play list, a
// stop and the player's end call off the reads of the track before them, so
// they are taken within moments even while the decoder is busy with a damaged
// file.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ext_audio.h"

namespace rafilon {

class StretchedTrack;

class MixerPlayer : public ExtAudio {
  public:
    explicit MixerPlayer(std::string audio_folder);
    ~MixerPlayer() override;
    MixerPlayer(const MixerPlayer&) = delete;
    MixerPlayer& operator=(const MixerPlayer&) = delete;

    double extaudio_get_length() override;
    std::optional<double> extaudio_get_currentposition() override;
    std::optional<double> extaudio_get_isplaying() override;
    double extaudio_get_current_selected_ii() override;
    std::optional<double> extaudio_get_isloaded() override;
    bool output_missing() const override { return output_missing_; }

  protected:
    void play_local(const std::string& play_list, const std::string& start, double mode) override;
    void send_proprties(double mode) override { mode_ = mode; }
    void set_speed(double rate) override;
    void set_volume(double volume) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(double position) override;

  private:
    enum class Action { play, pause, resume, stop, seek, speed, volume };
    struct Command {
        Action action;
        std::vector<std::string> tracks;  // play
        std::optional<size_t> start;      // play
        double position = 0;              // seek; the speed; the volume
        unsigned count = 0;               // of track_commands_ once it was sent
    };
    // What the app polls.
    struct Snapshot {
        double length = 0;
        double position = 0;
        bool playing = false;
        size_t index = 0;
        bool loaded = false;
    };

    void send(Command command, const Snapshot* at_once);
    Snapshot snapshot();

    // Player thread only.
    void run();
    void handle(const Command& command);
    bool open_audio();
    // Hands TRACK (or none: silence) to the audio thread, which no longer
    // reads the one before once this returns.
    void hook(StretchedTrack* track);
    void start_track(size_t index);
    void free_music();
    void end_of_track();
    bool track_wanted() const { return track_commands_ == handled_count_; }
    void publish();

    const std::string folder_;
    std::atomic<double> mode_{2};
    // The commands that make the current track unwanted (play, stop, the end),
    // counted as they are sent; the track's reads fail once the count moves on.
    std::atomic<unsigned> track_commands_{0};

    std::mutex mutex_;  // guards commands_, quit_ and published_
    std::condition_variable wake_;
    std::deque<Command> commands_;
    bool quit_ = false;
    Snapshot published_;

    bool sdl_audio_ = false;  // the SDL audio subsystem is initialised
    std::atomic<bool> output_missing_{false};

    // Owned by the player thread.
    SDL_AudioDeviceID device_ = 0;      // 0 until the output is open
    StretchedTrack* hooked_ = nullptr;  // read by the audio thread under the device's lock
    bool audio_failed_ = false;
    unsigned handled_count_ = 0;  // the count of the last command handled
    std::vector<std::string> tracks_;
    size_t index_ = 0;
    int output_rate_ = 0, output_channels_ = 0;
    std::unique_ptr<StretchedTrack> music_;
    double speed_ = 1, volume_ = 1;
    double length_ = 0;
    double ended_position_ = 0;
    bool active_ = false;  // a track is playing or paused
    bool paused_ = false;
    bool at_end_ = false;  // paused where a seek beyond the end left it

    std::thread thread_;  // last: starts once everything above is set
};

}  // namespace rafilon
