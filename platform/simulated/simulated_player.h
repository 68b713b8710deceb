// A background audio player driven by the frame clock, for headless runs and
// tests: it keeps the play list, the current track, its position and the mode
// exactly as a real player would, but plays nothing. Each track's length is read
// from its file by the scan that the real player makes (or, with a fixed track
// length, every regular file is that long); a missing file, or one the scan does
// not find playable, has length 0 and never plays: the player stops on it,
// whatever the mode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ext_audio.h"

namespace rafilon {

class SimulatedPlayer : public ExtAudio {
  public:
    SimulatedPlayer(std::string audio_folder, std::optional<double> track_seconds);

    double extaudio_get_length() override { return length_; }
    std::optional<double> extaudio_get_currentposition() override { return position_; }
    std::optional<double> extaudio_get_isplaying() override { return playing() ? 1 : 0; }
    double extaudio_get_current_selected_ii() override { return static_cast<double>(index_); }
    std::optional<double> extaudio_get_isloaded() override { return active_ ? 1 : 0; }

    // One frame of playback: 1/60 s of frames, the speed times that of the track.
    void advance_frame() override;
    static constexpr double frame_seconds = 1.0 / 60;

  protected:
    void play_local(const std::string& play_list, const std::string& start, double mode) override;
    void send_proprties(double mode) override { mode_ = mode; }
    void set_speed(double rate) override { speed_ = rate; }
    // Nothing is heard: the volume changes nothing.
    void set_volume(double) override {}
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(double position) override;

  private:
    bool playing() const { return active_ && !paused_; }
    double track_length(const std::string& track) const;
    void start_track(size_t index);
    void end_of_track();

    std::string folder_;
    std::optional<double> track_seconds_;
    std::vector<std::string> tracks_;
    size_t index_ = 0;
    double length_ = 0;
    double position_ = 0;
    double mode_ = 2;
    double speed_ = 1;     // track seconds played in a second of frames
    bool active_ = false;  // a track is loaded and playing or paused
    bool paused_ = false;
};

}  // namespace rafilon
