/*
 * Hands the paths to join_play_list to make the play list text.
 */
#include "platform/play_list.h"
#include "audio/playback.h"

namespace rafilon {

std::string e_export_array_to_android(const std::vector<std::string>& paths) {
    return join_play_list(paths);
}

}  // namespace rafilon
