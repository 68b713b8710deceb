// Damaged recitation files made from a placeholder track: the cases that the
// scan, the audio check and both players are checked against.
#pragma once

#include <string>
#include <vector>

#include "platform/audio_files.h"
#include "tests/audio/placeholder_audio.h"

namespace rafilon::testing {

// Writes BYTES as the file at PATH; throws when it cannot.
void write_bytes(const std::string& path, const std::string& bytes);

struct DamagedTrack {
    const char* name;
    TrackState state;  // what the scan finds
    void (*write)(const std::string& path);
};

const std::vector<DamagedTrack>& damaged_tracks();
// The first placeholder track cut short: cut in half, or with no end-of-stream
// flag. Each plays up to its last whole page.
const std::vector<DamagedTrack>& cut_short_tracks();

// The first placeholder track with a hole of 40 GB before its last page. The scan
// finds it playable at once; a decoder that seeks into it reads zeros for minutes.
void write_track_with_hole(const std::string& path);
inline const double track_with_hole_seconds = placeholder_seconds(0);

}  // namespace rafilon::testing
