// The playback facade's fields of the state record.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rafilon {

struct PlaybackFields {
    double length = 0;               // current track length as last read; 1 or less: none yet
    double PausePlay = 0;            // 1 while the user has paused from the slide-in menu
    double e_inner_selected_ii = 0;  // the player's current index as last seen
    double is_stopped_timer = 0;     // reading-screen frames without playback since e_play
    double snd = -1;                 // engine-stream back-end: the stream of the track; -1 none
    double a = -1;                   // engine-stream back-end: its playing instance; -1 none
};
void dump_fields(nlohmann::json& out, const PlaybackFields& fields);

}  // namespace rafilon
