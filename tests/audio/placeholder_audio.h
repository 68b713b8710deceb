// The placeholder recitations the build generates, as the players' fixtures.
#pragma once

#include <string>

#include "catalogue/reciter_table.h"
#include "tests/audio/playback_frames.h"
#include "tools/placeholder_layout.h"

namespace rafilon::testing {

inline std::string placeholder_audio_dir() {
    return std::string(RAFILON_BUILD_DIR) + "/share/rafilon/audio";
}

// The same tracks as MP3 files, KEY/067.mp3 …, each folder with the same timings.json.
inline std::string placeholder_mp3_dir() {
    return std::string(RAFILON_BUILD_DIR) + "/placeholder_mp3";
}

// The first reciter's eleven tracks as a play list, and one of them.
inline std::string placeholder_track(int index) {
    return track_of(reciter_entries[0].folder_key, index);
}
inline std::string placeholder_play_list() {
    std::vector<std::string> tracks;
    for (int i = 0; i < 11; ++i) {
        tracks.push_back(placeholder_track(i));
    }
    return e_export_array_to_android(tracks);
}

// How long the placeholder track of surah index INDEX lasts.
inline double placeholder_seconds(int index) {
    return placeholder_layout(index).seconds;
}

}  // namespace rafilon::testing
