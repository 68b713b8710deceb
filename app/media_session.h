// The desktop's media controls over the reading screen: each frame the app
// takes the commands asked for there (play, pause, the next or previous surah,
// a seek), then publishes what plays when it changed.
#pragma once

#include "app/app.h"

namespace rafilon {

// Pause and play do what the menu's pause item does, next and previous open
// the neighbouring surah as a tap on the list does, a seek moves the player.
// Commands act on the reading screen only, and not while an ad covers it.
void take_media_commands(App& app);
// Publishes the surah on the reading screen, its reciter, length, position and
// whether it plays (nothing active on the other screens), when any changed.
void publish_media_state(App& app);

}  // namespace rafilon
