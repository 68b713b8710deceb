// Recitation files under an audio folder: one sub-folder per reciter folder key
// holding 067.ogg … 077.ogg.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rafilon {

// The file that a relative track path ("KEY/067.ogg") names under FOLDER; none for
// a path that would leave the folder (empty, absolute, or with a ".." part).
std::optional<std::filesystem::path> resolve_track_path(const std::string& folder,
                                                        const std::string& track);

// The length in seconds of the Ogg Vorbis file at PATH, from its identification
// header and the granule position of its last page, without decoding. None when
// the file is missing, is not Ogg Vorbis, is damaged or holds no sound.
std::optional<double> ogg_vorbis_seconds(const std::filesystem::path& path);

}  // namespace rafilon
