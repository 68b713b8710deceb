#include "platform/sdl/stretched_track.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rafilon {

namespace {

constexpr int stretch_frames = 1024;

std::int16_t sample_of(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::unique_ptr<StretchedTrack> StretchedTrack::open(TrackFile file, TrackReads reads, int rate,
                                                     int channels) {
    std::unique_ptr<TrackDecoder> decoder = open_track_decoder(std::move(file), std::move(reads));
    if (!decoder) {
        return nullptr;
    }
    return std::unique_ptr<StretchedTrack>(new StretchedTrack(std::move(decoder), rate, channels));
}

StretchedTrack::StretchedTrack(std::unique_ptr<TrackDecoder> decoder, int rate, int channels)
    : decoder_(std::move(decoder)),
      rate_(rate),
      channels_(channels),
      track_channels_(decoder_->channels()),
      stretch_(decoder_->channels(), decoder_->rate(), rate),
      frames_(static_cast<size_t>(stretch_frames * decoder_->channels())) {}

StretchedTrack::~StretchedTrack() = default;

void StretchedTrack::decode_more() {
    const long count = decoder_->read(frames_.data(), stretch_frames);
    if (count < 0) {
        return;  // a gap in the data: the decoder goes on after it
    }
    if (count == 0) {
        stretch_.finish();
        decoded_ = true;
        return;
    }
    stretch_.put(frames_.data(), static_cast<size_t>(count));
}

void StretchedTrack::fill(std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const auto out_channels = static_cast<size_t>(channels_);
    const size_t wanted = static_cast<size_t>(bytes) / (sizeof(std::int16_t) * out_channels);
    size_t done = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    while (!paused_ && !finished_ && done < wanted) {
        const size_t taken =
            stretch_.take(frames_.data(), std::min(wanted - done, size_t{stretch_frames}));
        if (taken == 0) {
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
                const float value = frames_[frame * channels + std::min(channel, channels - 1)];
                out[(done + frame) * out_channels + channel] =
                    sample_of(value * static_cast<float>(volume_));
            }
        }
        done += taken;
    }
    position_ += static_cast<double>(done) * speed_ / rate_;
    std::fill(out + done * out_channels, out + wanted * out_channels, std::int16_t{0});
}

void StretchedTrack::set_speed(double speed) {
    std::lock_guard<std::mutex> lock(mutex_);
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
    stretch_.clear();
    decoded_ = finished_ = false;
    const double at = std::max(0.0, seconds);
    if (!decoder_->seek(std::llround(at * decoder_->rate()))) {
        decoded_ = true;  // a seek the file cannot take ends the track
        stretch_.finish();
    }
    position_ = at;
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
