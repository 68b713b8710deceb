// The engine's own audio streams: one sound made from a file, played once.
// Positions and lengths are in seconds.
#pragma once

#include <string>

namespace rafilon {

class EngineAudio {
  public:
    virtual ~EngineAudio() = default;
    // A stream made from the file at PATH; -1 when it cannot be made.
    virtual int create_stream(const std::string& path) = 0;
    virtual void destroy_stream(int stream) = 0;
    virtual double stream_length(int stream) = 0;
    // Plays STREAM once, without looping; returns the playing instance or -1.
    virtual int play(int stream) = 0;
    virtual double position(int instance) = 0;
    virtual void set_position(int instance, double seconds) = 0;
    virtual bool is_playing(int instance) = 0;
    virtual void pause(int instance) = 0;
    virtual void resume(int instance) = 0;
    virtual void stop_all() = 0;
    // Advances streams that run on the frame clock; real streams ignore it.
    virtual void advance_frame() {}
};

}  // namespace rafilon
