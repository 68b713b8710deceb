// Sound Ogg Vorbis files of a less common make, which the scan must measure as
// the decoder plays them: chained streams (files joined one after the other) and
// streams cut from longer ones, whose granule positions start late.
#pragma once

#include <string>
#include <vector>

namespace rafilon::testing {

struct JoinedTrack {
    const char* name;
    bool playable;
    // What the decoder plays, to within a block: a stream whose granule positions
    // start late plays the samples of its first block that one starting at 0 trims.
    // 0 where only the decoder can tell.
    double seconds;
    bool cut_short;
    void (*write)(const std::string& path);
};

const std::vector<JoinedTrack>& joined_tracks();

// The first reciter's eleven placeholder tracks joined into one chained file.
void write_joined_placeholders(const std::string& path);
double joined_placeholders_seconds();

}  // namespace rafilon::testing
