// The open file a decoder reads, through reads that can be called off.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <utility>

#include "platform/decoding/track_decoder.h"

namespace rafilon {

class TrackSource {
  public:
    TrackSource(int descriptor, TrackReads reads)
        : descriptor_(descriptor), reads_(std::move(reads)) {}
    ~TrackSource();
    TrackSource(const TrackSource&) = delete;
    TrackSource& operator=(const TrackSource&) = delete;

    // As POSIX read and lseek; once the reads are called off both fail with
    // errno ECANCELED (decoders tell a read error from the end by errno).
    ssize_t read(void* into, size_t size);
    off_t seek(off_t offset, int whence);

  private:
    int descriptor_;
    TrackReads reads_;
};

}  // namespace rafilon
