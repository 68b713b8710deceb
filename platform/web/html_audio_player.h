// The background audio extension in the browser, over the page's <audio>
// element (web_audio.js), which plays the play list by itself and moves on at
// each end of a track by the mode in force, also while the app's frame loop is
// stopped in a hidden tab or on a locked phone. Track paths ("KEY/067.ogg") are
// fetched under the page's audio address; a path that would leave it, or a
// track that cannot be played, plays nothing, and the player stays on it, as on
// the desktop. Length and position are in seconds of the track's own time, at
// any speed (the element's playbackRate, its pitch kept). While the element
// waits for the network, the player is waiting for data, not stopped; once it
// has given up on a track, it says why until the next play.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ext_audio.h"

namespace rafilon {

class HtmlAudioPlayer : public ExtAudio {
  public:
    // What the lock screen shows for a track.
    struct TrackInfo {
        std::string title, artist;  // UTF-8
    };
    using Describe = std::function<TrackInfo(const std::string& track)>;

    explicit HtmlAudioPlayer(Describe describe) : describe_(std::move(describe)) {}

    double extaudio_get_length() override;
    std::optional<double> extaudio_get_currentposition() override;
    std::optional<double> extaudio_get_isplaying() override;
    double extaudio_get_current_selected_ii() override;
    std::optional<double> extaudio_get_isloaded() override;
    bool waiting_for_data() const override;
    TrackFault track_fault() const override;

  protected:
    void play_local(const std::string& play_list, const std::string& start, double mode) override;
    void send_proprties(double mode) override;
    void set_speed(double rate) override;
    void set_volume(double volume) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(double position) override;

  private:
    Describe describe_;
};

}  // namespace rafilon
