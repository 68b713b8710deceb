#include "platform/sdl/track_music.h"

#include <cstdio>
#include <utility>

#include "platform/track_location.h"

namespace rafilon {

std::optional<PlayableTrack> open_playable_track(const std::string& folder,
                                                 const std::string& track) {
    std::optional<std::filesystem::path> path = find_track_file(folder, track);
    if (!path) {
        return std::nullopt;
    }
    // The decoder sees only a file that the scan found playable: the scan's
    // reads are bounded, a decoder's on a damaged file may not be.
    TrackFile file(*path);
    const TrackScan scan = scan_recitation(file);
    if (scan.state != TrackState::playable) {
        std::fprintf(stderr, "rafilon: %s: %s\n", path->c_str(), describe(scan.state));
        return std::nullopt;
    }
    return PlayableTrack{std::move(*path), std::move(file), scan.seconds};
}

}  // namespace rafilon
