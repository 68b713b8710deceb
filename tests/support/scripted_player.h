// A background audio player whose answers the test sets by hand.
#pragma once

#include <optional>
#include <string>

#include "platform/ext_audio.h"

namespace rafilon::testing {

// The getters hand back the public fields as they are, and the protected overrides note what the
// base class passes on. Commands leave the answers alone: after a stop the player still reports
// playing until the test changes it. The one exception is a seek with seek_moves set.
class ScriptedPlayer : public ExtAudio {
  public:
    double extaudio_get_length() override { return length; }
    std::optional<double> extaudio_get_currentposition() override { return position; }
    std::optional<double> extaudio_get_isplaying() override { return playing; }
    double extaudio_get_current_selected_ii() override { return current_index; }
    std::optional<double> extaudio_get_isloaded() override { return loaded; }
    bool output_missing() const override { return no_output; }
    bool waiting_for_data() const override { return waiting; }
    TrackFault track_fault() const override { return fault; }

    double length = 0;
    // Empty until set, which stands for a player that gives no answer, as opposed to an answer of
    // 0.
    std::optional<double> position;
    std::optional<double> playing;
    double current_index = 0;
    std::optional<double> loaded;
    bool no_output = false;
    bool waiting = false;
    TrackFault fault = TrackFault::none;

    std::string last_play_list, last_start;
    // The values of -1 here and below mean that no such call has come yet.
    double last_play_mode = -1;
    // Follows both a start and a later change of mode, while last_play_mode keeps the mode of the
    // last start.
    double held_mode = -1;
    double last_seek = -1;
    bool seek_moves = false;  // set: a seek also moves the position
    int pauses = 0, resumes = 0, stops = 0;
    double speed = 1, volume = 1;

  protected:
    void play_local(const std::string& play_list, const std::string& start, double mode) override {
        last_play_list = play_list;
        last_start = start;
        last_play_mode = mode;
        held_mode = mode;
    }
    void send_proprties(double mode) override { held_mode = mode; }
    void set_speed(double rate) override { speed = rate; }
    void set_volume(double volume_to) override { volume = volume_to; }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void stop() override { ++stops; }
    void seek(double position_to) override {
        last_seek = position_to;
        if (seek_moves) {
            position = position_to;
        }
    }
};

}  // namespace rafilon::testing
