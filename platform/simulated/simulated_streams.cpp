/*
 * Keeps a table of stream lengths and a single playing instance whose position grows a frame at a
 * time. create_stream() must come first; play() then hands out an instance number, and the
 * position and pause calls act only on the number that is current. Both kinds of number count up
 * from 0 and are not reused, so an old one cannot hit a later stream or instance.
 */
#include "platform/simulated/simulated_streams.h"

#include <algorithm>
#include <utility>

#include "platform/audio_files.h"
#include "platform/simulated/simulated_player.h"

namespace rafilon {

SimulatedStreams::SimulatedStreams(std::string audio_folder) : folder_(std::move(audio_folder)) {}

int SimulatedStreams::create_stream(const std::string& path) {
    const std::optional<std::filesystem::path> file = resolve_track_path(folder_, path);
    const TrackScan scan = file ? scan_track(*file) : TrackScan{TrackState::missing};
    if (scan.state != TrackState::playable) {
        return -1;
    }
    lengths_[next_stream_] = scan.seconds;
    return next_stream_++;
}

void SimulatedStreams::destroy_stream(int stream) {
    lengths_.erase(stream);
}

double SimulatedStreams::stream_length(int stream) {
    const auto found = lengths_.find(stream);
    return found == lengths_.end() ? 0 : found->second;
}

int SimulatedStreams::play(int stream) {
    if (!lengths_.count(stream)) {
        return -1;
    }
    // Copied, so destroying the stream does not cut off its playing instance.
    length_ = lengths_[stream];
    position_ = 0;
    paused_ = false;
    instance_ = next_instance_++;
    return instance_;
}

void SimulatedStreams::set_position(int instance, double seconds) {
    if (is_current(instance)) {
        position_ = std::clamp(seconds, 0.0, length_);
    }
}

void SimulatedStreams::pause(int instance) {
    // A stale number must not clear an existing pause, hence the or.
    paused_ = paused_ || is_current(instance);
}

void SimulatedStreams::resume(int instance) {
    if (is_current(instance)) {
        paused_ = false;
    }
}

void SimulatedStreams::advance_frame() {
    if (instance_ < 0 || paused_) {
        return;
    }
    position_ += SimulatedPlayer::frame_seconds;
    if (position_ >= length_ - 1e-9) {
        instance_ = -1;
    }
}

}  // namespace rafilon
