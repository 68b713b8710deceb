// The engine's own audio streams over SDL2_mixer: a stream is a track file opened
// for streaming (not decoded whole), played once on SDL_mixer's music channel.
// One instance plays at a time; playing another stream stops the one before.
// Paths are resolved and files checked as MixerPlayer does. The calls run on
// the frame loop; the device is opened at the first stream. Positions and
// lengths are in seconds.
#pragma once

#include <map>
#include <string>

#include "platform/engine_audio.h"

typedef struct _Mix_Music Mix_Music;

namespace rafilon {

class MixerStreams : public EngineAudio {
  public:
    explicit MixerStreams(std::string audio_folder);
    ~MixerStreams() override;
    MixerStreams(const MixerStreams&) = delete;
    MixerStreams& operator=(const MixerStreams&) = delete;

    int create_stream(const std::string& path) override;
    void destroy_stream(int stream) override;
    double stream_length(int stream) override;
    int play(int stream) override;
    double position(int instance) override;
    void set_position(int instance, double seconds) override;
    bool is_playing(int instance) override;
    void pause(int instance) override;
    void resume(int instance) override;
    void stop_all() override;

  private:
    bool open_audio();
    Mix_Music* music_of(int stream) const;
    bool is_current(int instance) const { return instance >= 0 && instance == instance_; }

    const std::string folder_;
    bool sdl_audio_ = false;
    bool audio_open_ = false;
    std::map<int, Mix_Music*> streams_;
    int next_stream_ = 0;
    int next_instance_ = 0;
    int instance_ = -1;  // the instance on the music channel; -1 none
    int playing_stream_ = -1;
};

}  // namespace rafilon
