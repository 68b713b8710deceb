/*
 * Maps a track name to its path under the audio folder, taking the .mp3 beside a missing .ogg.
 */
#include "platform/track_location.h"

#include "platform/audio_files.h"

namespace rafilon {

namespace fs = std::filesystem;

std::optional<fs::path> find_track_file(const std::string& folder, const std::string& track) {
    std::optional<fs::path> path = resolve_track_path(folder, track);
    if (!path || path->extension() != ".ogg") {
        return path;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(*path, error))) {
        return path;
    }
    fs::path mp3 = *path;
    mp3.replace_extension(".mp3");
    // With neither file there, the .ogg path is returned, not nothing.
    return fs::exists(fs::symlink_status(mp3, error)) ? mp3 : path;
}

}  // namespace rafilon
