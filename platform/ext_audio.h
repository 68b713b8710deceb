// The background audio extension: a player of the app's own that plays a list
// of local files by itself and is polled by the app. Every call returns at once.
// Length, position and seek share one unit: seconds.
#pragma once

#include <optional>
#include <string>

#include "platform/call_log.h"

namespace rafilon {

// Why the current track cannot be had, once the player has given up on it.
enum class TrackFault {
    none,
    offline,     // the network cannot be reached, and no copy of the track is kept
    no_answer,   // the network did not bring the track in time, or broke off
    unplayable,  // the server answered an error, or the track does not decode
};

class ExtAudio {
  public:
    virtual ~ExtAudio() = default;

    // Plays the comma-separated play list from the track whose path equals START,
    // moving on at each end of a track by MODE (0 stop, 1 same again, 2 next).
    void extaudio_play_local(const std::string& play_list, const std::string& start, double mode) {
        log("extaudio_play_local", {play_list, start, mode});
        logged_mode_ = mode;
        play_local(play_list, start, mode);
    }
    // Logged only when the mode the player holds changes.
    void extaudio_send_proprties(double mode) {
        if (!logged_mode_ || *logged_mode_ != mode) {
            log("extaudio_send_proprties", {mode});
            logged_mode_ = mode;
        }
        send_proprties(mode);
    }
    // The speed the tracks play at (1 the recording's own), the pitch kept;
    // length and position stay in the track's own time. Logged when it changes.
    void extaudio_set_speed(double rate) {
        if (speed_ != rate) {
            log("extaudio_set_speed", {rate});
            speed_ = rate;
            set_speed(rate);
        }
    }
    // The volume, 0 (silent) to 1 (the recording's own). Logged when it changes.
    void extaudio_set_volume(double volume) {
        if (volume_ != volume) {
            log("extaudio_set_volume", {volume});
            volume_ = volume;
            set_volume(volume);
        }
    }
    void extaudio_pause() {
        log("extaudio_pause", nlohmann::json::array());
        pause();
    }
    void extaudio_resume() {
        log("extaudio_resume", nlohmann::json::array());
        resume();
    }
    void extaudio_stop() {
        log("extaudio_stop", nlohmann::json::array());
        stop();
    }
    void extaudio_seek(double position) {
        log("extaudio_seek", {position});
        seek(position);
    }

    // Polls: 1 or less while no length is known.
    virtual double extaudio_get_length() = 0;
    virtual std::optional<double> extaudio_get_currentposition() = 0;
    virtual std::optional<double> extaudio_get_isplaying() = 0;
    virtual double extaudio_get_current_selected_ii() = 0;
    virtual std::optional<double> extaudio_get_isloaded() = 0;

    // True once the player has found that the machine has no audio output, so
    // that nothing it is asked to play can start.
    virtual bool output_missing() const { return false; }

    // True while the track is to play but the player still waits for its data
    // (a recitation coming over a slow network): playback has not ended.
    virtual bool waiting_for_data() const { return false; }

    // What kept the current track from playing, until the next play: the
    // players of local files report none (a missing file ends the reading).
    virtual TrackFault track_fault() const { return TrackFault::none; }

    // Advances a player that runs on the frame clock; real players ignore it.
    virtual void advance_frame() {}

    void set_log(CallLog* log) { log_ = log; }

  protected:
    virtual void play_local(const std::string& play_list, const std::string& start,
                            double mode) = 0;
    virtual void send_proprties(double mode) = 0;
    virtual void set_speed(double rate) = 0;
    virtual void set_volume(double volume) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void seek(double position) = 0;

  private:
    void log(const char* call, nlohmann::json args) {
        if (log_) {
            log_->record(call, std::move(args));
        }
    }
    CallLog* log_ = nullptr;
    std::optional<double> logged_mode_;
    double speed_ = 1;  // as the player holds them: every player starts at 1
    double volume_ = 1;
};

}  // namespace rafilon
