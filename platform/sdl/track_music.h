// A track that the scan found playable, handed to the player's decoder
// (stretched_track.h). The decoder reads
// the very file that the scan read (opened once, so it cannot be swapped in
// between), and its reads can be called off: once a newer command has made the
// track unwanted, every read and seek fails, so a decoder that is loading,
// seeking or reading through a long stretch of a damaged file gives up at once.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio_files.h"

namespace rafilon {

// A track's reads go on while COMMANDS still holds the count it had when the
// track was started; without a counter they always go on.
struct TrackReads {
    const std::atomic<unsigned>* commands = nullptr;
    unsigned at_start = 0;
    bool wanted() const { return !commands || commands->load() == at_start; }
};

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
