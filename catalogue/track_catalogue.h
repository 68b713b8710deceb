// The track catalogue: one track per surah of the chosen reciter.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace rafilon {

struct Track {
    int surah_index = 0;   // 0 to 10
    int reader_index = 0;  // the reciter whose recitation it is
    std::string path;      // "KEY/067.ogg", relative to the audio folder
    Text title;            // the surah's name and "سورة " as a display string
    Text spoken_title;     // the same words in reading order, as a screen reader says them
};
using TrackList = std::vector<Track>;

void e_array_create(TrackList& tracks);
void e_add_audio_reader(TrackList& tracks, Track track);
// The track paths, in catalogue order.
std::vector<std::string> track_paths(const TrackList& tracks);
// The track of SURAH_INDEX; none outside the catalogue (-1 before a surah is chosen).
const Track* track_of(const TrackList& tracks, int surah_index);

}  // namespace rafilon
