/*
 * Decodes MPEG audio to interleaved floats by letting libmpg123 pull its bytes through a
 * TrackSource. The factory builds a decoder and runs open(), which must succeed before read() or
 * seek(), since it creates the handle and sets the channel count they use. Two callbacks carry the
 * library's reads and seeks back to the source, so calling off the reads also fails the decoding
 * under way.
 */
#include "platform/decoding/mp3_decoder.h"

#include <mpg123.h>

#include <utility>

#include "platform/decoding/track_source.h"

namespace rafilon {

namespace {

mpg123_ssize_t source_read(void* source, void* into, size_t size) {
    return static_cast<TrackSource*>(source)->read(into, size);
}

off_t source_seek(void* source, off_t offset, int whence) {
    return static_cast<TrackSource*>(source)->seek(offset, whence);
}

// Takes output in 32-bit floats only: in CHANNELS (MPG123_MONO, MPG123_STEREO
// or both) at every rate libmpg123 knows.
void take_float_only(mpg123_handle* handle, int channels) {
    // Clears every accepted format first, so what the loop adds is the whole list and no integer
    // encoding is left.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], channels, MPG123_ENC_FLOAT_32);
    }
}

class Mp3Decoder : public TrackDecoder {
  public:
    Mp3Decoder(int descriptor, TrackReads reads) : source_(descriptor, std::move(reads)) {}
    // The handle goes first, while source_, which it reads through, still exists; source_ then
    // closes the descriptor as a member.
    ~Mp3Decoder() override {
        if (handle_) {
            mpg123_close(handle_);
            mpg123_delete(handle_);
        }
    }

    bool open() {
        // Older libraries want this once before any handle; later calls do nothing.
        static const int initialised = mpg123_init();
        if (initialised != MPG123_OK) {
            return false;
        }
        handle_ = mpg123_new(nullptr, nullptr);
        if (!handle_) {
            return false;
        }
        mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        take_float_only(handle_, MPG123_MONO | MPG123_STEREO);
        long rate = 0;
        int channels = 0, encoding = 0;
        // The null cleanup callback leaves the descriptor to source_. The library keeps the
        // address of source_, so the decoder must stay where it is once opened.
        if (mpg123_replace_reader_handle(handle_, source_read, source_seek, nullptr) != MPG123_OK ||
            mpg123_open_handle(handle_, &source_) != MPG123_OK ||
            mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK || rate < 1 ||
            channels < 1 || encoding != MPG123_ENC_FLOAT_32) {
            return false;
        }
        // The first frame's channels hold for the whole track: libmpg123 mixes
        // or doubles the frames of another mode into them.
        take_float_only(handle_, channels == 1 ? MPG123_MONO : MPG123_STEREO);
        channels_ = channels;
        rate_ = static_cast<int>(rate);
        return true;
    }

    long read(float* out, int frames) override {
        // A frame is one sample for each channel: in stereo 8 bytes, so 8192 decoded bytes are
        // returned as 1024 frames.
        const size_t frame_bytes = sizeof(float) * static_cast<size_t>(channels_);
        size_t done = 0;
        const int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out),
                                       static_cast<size_t>(frames) * frame_bytes, &done);
        // Samples that came before a stop are handed over first; the result code counts only when
        // nothing was decoded.
        if (done > 0) {
            return static_cast<long>(done / frame_bytes);
        }
        return result == MPG123_NEW_FORMAT ? -1 : 0;
    }

    bool seek(std::int64_t frame) override {
        return mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

  private:
    TrackSource source_;
    mpg123_handle* handle_ = nullptr;
};

}  // namespace

std::unique_ptr<TrackDecoder> open_mp3_decoder(int descriptor, TrackReads reads) {
    auto decoder = std::make_unique<Mp3Decoder>(descriptor, std::move(reads));
    if (!decoder->open()) {
        return nullptr;
    }
    return decoder;
}

}  // namespace rafilon
