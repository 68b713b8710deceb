// A track that the scan found playable, decoded (track_decoder.h), time-stretched
// to the speed in use (the pitch kept) and brought to the output's format, for
// the audio output's callback. The audio thread pulls the output with fill(); the
// player thread pauses, seeks and sets the speed and the volume; a mutex held
// while either works on the track keeps them apart. Position and length are in
// seconds of the track's own time, at any speed, across the streams of a
// chained file.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_files.h"
#include "platform/decoding/track_decoder.h"
#include "platform/sdl/time_stretch.h"

namespace rafilon {

class StretchedTrack {
  public:
    // FILE decoded for an output of RATE frames a second in CHANNELS channels of
    // signed 16-bit samples; null when the decoder refuses it.
    static std::unique_ptr<StretchedTrack> open(TrackFile file, TrackReads reads, int rate,
                                                int channels);
    ~StretchedTrack();
    StretchedTrack(const StretchedTrack&) = delete;
    StretchedTrack& operator=(const StretchedTrack&) = delete;

    // Audio thread: BYTES of output into STREAM; silence while paused and after the end.
    void fill(std::uint8_t* stream, int bytes);

    void set_speed(double speed);
    void set_volume(double volume);
    void set_paused(bool paused);
    void seek(double seconds);
    double position();
    // The whole track has been played out.
    bool finished();

  private:
    StretchedTrack(std::unique_ptr<TrackDecoder> decoder, int rate, int channels);
    // Decodes the next stretch of the track into the stage; at the end lets out its rest.
    void decode_more();

    std::mutex mutex_;
    std::unique_ptr<TrackDecoder> decoder_;
    const int rate_, channels_;
    const int track_channels_;
    TimeStretch stretch_;
    std::vector<float> frames_;  // one stretch of interleaved frames
    double speed_ = 1, volume_ = 1;
    bool paused_ = false;
    bool decoded_ = false;  // the decoder has reached the end
    bool finished_ = false;
    double position_ = 0;
};

}  // namespace rafilon
