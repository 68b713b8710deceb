/*
 * Plays an Ogg Vorbis track at a changeable speed, as interleaved 16-bit samples. fill() pulls: it
 * takes stretched frames from stretch_, and when that has none it has decode_more() decode another
 * piece of the file into it. Reads go through callbacks that ask the track's TrackReads first, so
 * a read or seek can be called off. One mutex guards the playing state, and fill() holds it while
 * it decodes, so the setters and seek() wait for it.
 */
#include "platform/sdl/stretched_track.h"

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace rafilon {

namespace {

// The most frames decoded or taken in one step; frames_ has room for exactly this many in the
// track's channels.
constexpr int stretch_frames = 1024;

struct Source {
    int descriptor;
    TrackReads reads;
};

size_t source_read(void* into, size_t size, size_t count, void* data) {
    const Source& source = *static_cast<Source*>(data);
    const size_t wanted = size * count;
    size_t done = 0;
    while (size > 0 && done < wanted) {
        // Asked again before each read, so a long request stops between pieces; what was already
        // read is still returned.
        if (!source.reads.wanted()) {
            errno = ECANCELED;  // the decoder tells a read error from the end by errno
            break;
        }
        const ssize_t n = ::read(source.descriptor, static_cast<char*>(into) + done, wanted - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Counted in whole items, as fread does.
    return size > 0 ? done / size : 0;
}

int source_seek(void* data, ogg_int64_t offset, int whence) {
    const Source& source = *static_cast<Source*>(data);
    if (!source.reads.wanted()) {
        return -1;
    }
    return ::lseek(source.descriptor, static_cast<off_t>(offset), whence) < 0 ? -1 : 0;
}

long source_tell(void* data) {
    return static_cast<long>(::lseek(static_cast<Source*>(data)->descriptor, 0, SEEK_CUR));
}

// Clamps first, as decoded peaks may pass full scale: 1.5 gives 32767, 0.5 gives 16384.
std::int16_t sample_of(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

// Vorbisfile keeps the address of source, so a Decoder must not move once opened; it is handed on
// by pointer.
struct StretchedTrack::Decoder {
    Source source;
    OggVorbis_File file{};
    int channels = 0, rate = 0;
    ~Decoder() {
        // The callbacks have no close function, so ov_clear leaves the descriptor open and it is
        // closed here, after its last use.
        ov_clear(&file);
        ::close(source.descriptor);
    }
};

// Takes over the file's descriptor: on each failure return the Decoder's destructor closes it.
// RATE and CHANNELS are those of the output, not the track's.
std::unique_ptr<StretchedTrack> StretchedTrack::open(TrackFile file, TrackReads reads, int rate,
                                                     int channels) {
    auto decoder = std::make_unique<Decoder>();
    decoder->source = Source{file.release(), reads};
    const ov_callbacks callbacks{source_read, source_seek, nullptr, source_tell};
    // (A failed open leaves the file cleared, which ov_clear takes again.)
    if (ov_open_callbacks(&decoder->source, &decoder->file, nullptr, 0, callbacks) != 0) {
        return nullptr;
    }
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        return nullptr;
    }
    decoder->channels = info->channels;
    decoder->rate = static_cast<int>(info->rate);
    return std::unique_ptr<StretchedTrack>(new StretchedTrack(std::move(decoder), rate, channels));
}

StretchedTrack::StretchedTrack(std::unique_ptr<Decoder> decoder, int rate, int channels)
    : decoder_(std::move(decoder)),
      rate_(rate),
      channels_(channels),
      track_channels_(decoder_->channels),
      stretch_(decoder_->channels, decoder_->rate, rate),
      frames_(static_cast<size_t>(stretch_frames * decoder_->channels)) {}

// Defined here, where Decoder is a complete type that unique_ptr can delete.
StretchedTrack::~StretchedTrack() = default;

void StretchedTrack::decode_more() {
    float** planes = nullptr;
    int section = 0;
    const long count = ov_read_float(&decoder_->file, &planes, stretch_frames, &section);
    if (count == OV_HOLE) {
        return;  // a gap in the data: the decoder goes on after it
    }
    // The streams of a chained file play through as one track; one in another
    // format than the first (which the scan refuses) ends it.
    const vorbis_info* info = count > 0 ? ov_info(&decoder_->file, section) : nullptr;
    // The end of the file (0) and errors other than a gap leave info null, and end the track too.
    if (!info || info->channels != track_channels_ || info->rate != decoder_->rate) {
        stretch_.finish();
        decoded_ = true;
        return;
    }
    const auto frames = static_cast<size_t>(count);
    const auto channels = static_cast<size_t>(track_channels_);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < channels; ++channel) {
            // From a plane per channel to interleaved: in stereo, frame 3 of channel 1 goes to
            // index 7.
            frames_[frame * channels + channel] = planes[channel][frame];
        }
    }
    stretch_.put(frames_.data(), frames);
}

void StretchedTrack::fill(std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const auto out_channels = static_cast<size_t>(channels_);
    const size_t wanted = static_cast<size_t>(bytes) / (sizeof(std::int16_t) * out_channels);
    size_t done = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    while (!paused_ && !finished_ && done < wanted) {
        // frames_ is also decode_more()'s buffer; that is called only when nothing was taken, so
        // no frames waiting to be copied out are overwritten.
        const size_t taken =
            stretch_.take(frames_.data(), std::min(wanted - done, size_t{stretch_frames}));
        if (taken == 0) {
            // An empty take ends the track only once decoding is over, so what finish() leaves in
            // the stretcher is still played.
            if (decoded_) {
                finished_ = true;
            } else {
                decode_more();
            }
            continue;
        }
        // Each output channel takes the track's channel of its number, or its last one.
        const auto channels = static_cast<size_t>(track_channels_);
        for (size_t frame = 0; frame < taken; ++frame) {
            for (size_t channel = 0; channel < out_channels; ++channel) {
                // A mono track gives its one channel to both sides of a stereo output.
                const float value = frames_[frame * channels + std::min(channel, channels - 1)];
                out[(done + frame) * out_channels + channel] =
                    sample_of(value * static_cast<float>(volume_));
            }
        }
        done += taken;
    }
    // Counts seconds of the track, not of listening: 24000 frames at 48000 Hz and speed 1.5 add
    // 0.75.
    position_ += static_cast<double>(done) * speed_ / rate_;
    // Silence for what was not filled, which is the whole buffer when paused or finished; it does
    // not advance the position.
    std::fill(out + done * out_channels, out + wanted * out_channels, std::int16_t{0});
}

void StretchedTrack::set_speed(double speed) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both change under one lock, so fill() never counts position at one speed while stretching at
    // another.
    speed_ = speed;
    stretch_.set_tempo(speed);
}

void StretchedTrack::set_volume(double volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    volume_ = std::clamp(volume, 0.0, 1.0);
}

void StretchedTrack::set_paused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
}

void StretchedTrack::seek(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Drops sound from before the jump; clearing both flags lets a finished track play again.
    stretch_.clear();
    decoded_ = finished_ = false;
    if (ov_time_seek(&decoder_->file, std::max(0.0, seconds)) != 0) {
        decoded_ = true;  // a seek the file cannot take ends the track
        stretch_.finish();
    }
    position_ = std::max(0.0, seconds);
}

double StretchedTrack::position() {
    std::lock_guard<std::mutex> lock(mutex_);
    return position_;
}

bool StretchedTrack::finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

}  // namespace rafilon
