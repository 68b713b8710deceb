// Which file of a reciter folder plays a track: the track paths name the Ogg
// Vorbis file ("KEY/067.ogg"), and an MP3 file of the same name ("KEY/067.mp3")
// stands in for one that is not there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rafilon {

// The file under FOLDER that plays TRACK: the one the path names unless nothing
// is there and its MP3 file is; none for a path that would leave the folder
// (resolve_track_path).
std::optional<std::filesystem::path> find_track_file(const std::string& folder,
                                                     const std::string& track);

}  // namespace rafilon
