// Engine audio streams that never play.
#pragma once

#include "platform/engine_audio.h"

namespace rafilon::testing {

// A caller sees streams that cannot be made or started: create_stream and play both answer -1,
// length and position stay 0 and is_playing stays false. The calls without a result do nothing and
// leave no record.
class NullStreams : public EngineAudio {
  public:
    int create_stream(const std::string&) override { return -1; }
    void destroy_stream(int) override {}
    double stream_length(int) override { return 0; }
    int play(int) override { return -1; }
    double position(int) override { return 0; }
    void set_position(int, double) override {}
    bool is_playing(int) override { return false; }
    void pause(int) override {}
    void resume(int) override {}
    void stop_all() override {}
};

}  // namespace rafilon::testing
