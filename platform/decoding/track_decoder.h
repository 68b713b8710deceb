// The desktop's decoders of recitation files, behind one interface: Ogg Vorbis
// with vorbisfile, MP3 with libmpg123, chosen by the file's first bytes. A
// decoder reads the very file a scan read (opened once, so it cannot be swapped
// in between), and its reads can be called off: once a newer command has made
// the track unwanted, every read and seek fails, so a decoder that is loading,
// seeking or reading through a long stretch of a damaged file gives up at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio_files.h"

namespace rafilon {

// A track's reads go on while COMMANDS still holds the count it had when the
// track was started, and KEEP_GOING (when set) says so; without either they
// always go on.
struct TrackReads {
    const std::atomic<unsigned>* commands = nullptr;
    unsigned at_start = 0;
    std::function<bool()> keep_going{};
    bool wanted() const {
        return (!commands || commands->load() == at_start) && (!keep_going || keep_going());
    }
};

class TrackDecoder {
  public:
    virtual ~TrackDecoder() = default;
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    // Up to FRAMES frames of interleaved samples (-1 … 1) into OUT: how many were
    // read; 0 at the end or at a read error; -1 at a gap in the data, which the
    // next read goes on after.
    virtual long read(float* out, int frames) = 0;
    // Goes to frame FRAME of the track; false when the file cannot take it.
    virtual bool seek(std::int64_t frame) = 0;

  protected:
    int channels_ = 0, rate_ = 0;
};

// FILE decoded; null when neither decoder takes it.
std::unique_ptr<TrackDecoder> open_track_decoder(TrackFile file, TrackReads reads);

}  // namespace rafilon
