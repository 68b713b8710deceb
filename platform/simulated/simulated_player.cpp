/*
 * Moves a position along the current track by frames instead of by sound. A track's end is reached
 * from advance_frame(), seek() or resume(), and all three hand over to end_of_track(), which
 * starts the next track by list and mode or goes inactive. Until play_local() has started a track,
 * active_ is false and these calls have no effect.
 */
#include "platform/simulated/simulated_player.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/audio_files.h"
#include "platform/play_list.h"
#include "platform/track_location.h"

namespace rafilon {

SimulatedPlayer::SimulatedPlayer(std::string audio_folder, std::optional<double> track_seconds)
    : folder_(std::move(audio_folder)), track_seconds_(track_seconds) {}

double SimulatedPlayer::track_length(const std::string& track) const {
    const std::optional<std::filesystem::path> file = find_track_file(folder_, track);
    if (!file) {
        return 0;
    }
    if (track_seconds_) {
        // Even with a fixed length the file must open, or the track counts as 0 s long.
        return TrackFile(*file).is_open() ? *track_seconds_ : 0;
    }
    const TrackScan scan = scan_track(*file);
    return scan.state == TrackState::playable ? scan.seconds : 0;
}

void SimulatedPlayer::start_track(size_t index) {
    index_ = index;
    length_ = track_length(tracks_[index]);
    position_ = 0;
    paused_ = false;
    active_ = length_ > 0;
}

void SimulatedPlayer::end_of_track() {
    const std::optional<size_t> next = track_after_end(index_, tracks_.size(), mode_);
    if (next) {
        start_track(*next);
    } else {
        active_ = false;
        // The position rests at the end and the length stays, whereas stop() sets both to 0.
        position_ = length_;
    }
}

void SimulatedPlayer::advance_frame() {
    if (!playing()) {
        return;
    }
    // At speed 1.5 a frame adds 0.025 s. Any overshoot is dropped, as the next track starts at 0.
    position_ += frame_seconds * speed_;
    // The tolerance absorbs the rounding of adding 1/60 again and again.
    if (position_ >= length_ - 1e-9) {
        end_of_track();
    }
}

void SimulatedPlayer::play_local(const std::string& play_list, const std::string& start,
                                 double mode) {
    mode_ = mode;
    tracks_ = split_play_list(play_list);
    const std::optional<size_t> first = start_index(tracks_, start);
    if (first) {
        start_track(*first);
    } else {
        index_ = 0;
        length_ = position_ = 0;
        active_ = paused_ = false;
    }
}

void SimulatedPlayer::pause() {
    // With no active track the flag stays false.
    paused_ = active_;
}

void SimulatedPlayer::resume() {
    paused_ = false;
    if (active_ && position_ >= length_) {
        end_of_track();
    }
}

void SimulatedPlayer::stop() {
    active_ = paused_ = false;
    length_ = position_ = 0;
}

// A seek to or beyond the end ends the track and the mode applies; while paused,
// the track waits at its end until it is resumed.
void SimulatedPlayer::seek(double position) {
    if (!active_) {
        return;
    }
    // In a 10 s track, 12 becomes 10 and -3 becomes 0.
    position_ = std::clamp(position, 0.0, length_);
    if (position_ >= length_ && !paused_) {
        end_of_track();
    }
}

}  // namespace rafilon
