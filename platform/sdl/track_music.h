// A track that the scan found playable, handed to the player's decoder
// (stretched_track.h), which reads the very file that the scan read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio_files.h"

namespace rafilon {

// A track of the audio folder, open, that the scan found playable.
struct PlayableTrack {
    std::filesystem::path path;
    TrackFile file;
    double seconds;
};
// Track TRACK of the audio folder FOLDER; none when its path would leave the
// folder or the scan finds it not playable (a line on stderr says why).
std::optional<PlayableTrack> open_playable_track(const std::string& folder,
                                                 const std::string& track);

}  // namespace rafilon
