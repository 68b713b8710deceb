// The play list as the background audio players take it: track paths joined by
// commas, played from a start track and moved through by the end-of-track mode.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rafilon {

// The paths joined by commas, without the characters the list format cannot
// carry (spaces, quotes and brackets).
std::string join_play_list(const std::vector<std::string>& paths);
std::vector<std::string> split_play_list(const std::string& play_list);

// The position of START in TRACKS; none when it is not there.
std::optional<size_t> start_index(const std::vector<std::string>& tracks, const std::string& start);

// The track to play when track CURRENT of COUNT has ended, by MODE: 1 the same
// again, 2 the next one; none to stop (mode 0, or the end of the list in mode 2).
std::optional<size_t> track_after_end(size_t current, size_t count, double mode);

}  // namespace rafilon
