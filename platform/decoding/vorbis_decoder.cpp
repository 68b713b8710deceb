/*
 * Decodes Ogg Vorbis through vorbisfile, which reaches the file by stdio-like callbacks over a
 * TrackSource. The factory returns a decoder only after open() has fixed the channel count and
 * rate from the stream. Each read() then takes the library's separate channel planes, checks that
 * their format still matches, and interleaves them for the caller.
 */
#include "platform/decoding/vorbis_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/decoding/track_source.h"

namespace rafilon {

namespace {

// Follows fread: the result counts whole items, and both the end and an error give 0. The errno
// left by the source is what lets vorbisfile tell the two apart.
size_t source_read(void* into, size_t size, size_t count, void* source) {
    if (size == 0) {
        return 0;
    }
    const ssize_t n = static_cast<TrackSource*>(source)->read(into, size * count);
    return n > 0 ? static_cast<size_t>(n) / size : 0;
}

// vorbisfile expects 0 or -1 as from fseek, not the new offset that lseek gives.
int source_seek(void* source, ogg_int64_t offset, int whence) {
    return static_cast<TrackSource*>(source)->seek(static_cast<off_t>(offset), whence) < 0 ? -1 : 0;
}

// A seek by 0 from the current place reports the position without moving; it fails too once the
// reads are called off.
long source_tell(void* source) {
    return static_cast<long>(static_cast<TrackSource*>(source)->seek(0, SEEK_CUR));
}

class VorbisDecoder : public TrackDecoder {
  public:
    VorbisDecoder(int descriptor, TrackReads reads) : source_(descriptor, std::move(reads)) {}
    ~VorbisDecoder() override { ov_clear(&file_); }

    bool open() {
        // The null close callback leaves closing to source_, so ov_clear does not close the
        // descriptor.
        const ov_callbacks callbacks{source_read, source_seek, nullptr, source_tell};
        // (A failed open leaves the file cleared, which ov_clear takes again.)
        if (ov_open_callbacks(&source_, &file_, nullptr, 0, callbacks) != 0) {
            return false;
        }
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels < 1 || info->rate < 1) {
            return false;
        }
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        return true;
    }

    long read(float* out, int frames) override {
        float** planes = nullptr;
        int section = 0;
        // The planes belong to vorbisfile and are copied out below before its next call. It may
        // return fewer frames than asked for.
        const long count = ov_read_float(&file_, &planes, frames, &section);
        if (count == OV_HOLE || count == OV_EBADLINK) {
            return -1;
        }
        if (count <= 0) {
            return 0;
        }
        // The streams of a chained file play through as one track; one in another
        // format than the first (which the scan refuses) ends it.
        const vorbis_info* info = ov_info(&file_, section);
        if (!info || info->channels != channels_ || static_cast<int>(info->rate) != rate_) {
            return 0;
        }
        const auto channels = static_cast<size_t>(channels_);
        for (size_t frame = 0; frame < static_cast<size_t>(count); ++frame) {
            for (size_t channel = 0; channel < channels; ++channel) {
                // In stereo, frame 3 of channel 1 lands at index 3 * 2 + 1 = 7.
                out[frame * channels + channel] = planes[channel][frame];
            }
        }
        return count;
    }

    bool seek(std::int64_t frame) override { return ov_pcm_seek(&file_, frame) == 0; }

  private:
    TrackSource source_;
    OggVorbis_File file_{};
};

}  // namespace

std::unique_ptr<TrackDecoder> open_vorbis_decoder(int descriptor, TrackReads reads) {
    auto decoder = std::make_unique<VorbisDecoder>(descriptor, std::move(reads));
    if (!decoder->open()) {
        return nullptr;
    }
    return decoder;
}

}  // namespace rafilon
