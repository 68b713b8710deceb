/*
 * Packs track paths into one comma-separated string and unpacks it again, then works with
 * positions in the unpacked list: where a start track sits, and which index follows when a track
 * ends. An empty optional means there is no such track.
 */
#include "platform/play_list.h"

#include <algorithm>

namespace rafilon {

namespace {
bool is_dropped(char c) {
    return c == ' ' || c == '"' || c == '[' || c == ']';
}
}  // namespace

std::string join_play_list(const std::vector<std::string>& paths) {
    std::string text;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += paths[i];
    }
    // The filter runs over the joined text, so characters inside a path go too: "my song.ogg" is
    // carried as "mysong.ogg".
    text.erase(std::remove_if(text.begin(), text.end(), is_dropped), text.end());
    return text;
}

std::vector<std::string> split_play_list(const std::string& play_list) {
    std::vector<std::string> tracks;
    // Without this return, the final push below would turn an empty list into one empty track.
    if (play_list.empty()) {
        return tracks;
    }
    size_t from = 0;
    for (size_t comma; (comma = play_list.find(',', from)) != std::string::npos; from = comma + 1) {
        tracks.push_back(play_list.substr(from, comma - from));
    }
    tracks.push_back(play_list.substr(from));
    return tracks;
}

std::optional<size_t> start_index(const std::vector<std::string>& tracks,
                                  const std::string& start) {
    const auto found = std::find(tracks.begin(), tracks.end(), start);
    if (found == tracks.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - tracks.begin());
}

std::optional<size_t> track_after_end(size_t current, size_t count, double mode) {
    // The mode is a double, so it is matched by range: 0.5 to 1.5, both excluded, repeats the
    // track, and 1.5 or more moves on.
    if (mode > 0.5 && mode < 1.5) {
        return current;
    }
    if (mode >= 1.5 && current + 1 < count) {
        return current + 1;
    }
    return std::nullopt;
}

}  // namespace rafilon
