// Whether the facade's operations reach the player, decided afresh at every call.
#pragma once

#include "app/app.h"

namespace rafilon {

// True for the background audio extension; false leaves the facade silent.
inline bool plays_in_background(const App& app) {
    return is_set(app.g.sound_playback_in_background);
}

}  // namespace rafilon
