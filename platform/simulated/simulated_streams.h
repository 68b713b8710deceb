// Engine audio streams on the frame clock, for headless runs: a stream has the
// length of its Ogg Vorbis file under the audio folder; the one playing instance
// moves on 1/60 s per advance_frame() and stops at the end. Nothing is heard.
#pragma once

#include <map>
#include <string>

#include "platform/engine_audio.h"

namespace rafilon {

class SimulatedStreams : public EngineAudio {
  public:
    explicit SimulatedStreams(std::string audio_folder);

    int create_stream(const std::string& path) override;
    void destroy_stream(int stream) override;
    double stream_length(int stream) override;
    int play(int stream) override;
    double position(int instance) override { return is_current(instance) ? position_ : 0; }
    void set_position(int instance, double seconds) override;
    bool is_playing(int instance) override { return is_current(instance) && !paused_; }
    void pause(int instance) override;
    void resume(int instance) override;
    void stop_all() override { instance_ = -1; }

    void advance_frame() override;

  private:
    bool is_current(int instance) const { return instance >= 0 && instance == instance_; }

    const std::string folder_;
    std::map<int, double> lengths_;  // stream → seconds
    int next_stream_ = 0;
    int next_instance_ = 0;
    int instance_ = -1;  // the playing instance; -1 none
    double length_ = 0;  // of the playing instance
    double position_ = 0;
    bool paused_ = false;
};

}  // namespace rafilon
