// What happens to several parts at once when a surah is opened, when the
// player moves on to another surah by itself, and when reading ends.
#pragma once

#include <string>

#include "app/app.h"

namespace rafilon {

// A tap on a surah of the list: its lines are prepared and its recitation
// starts; the reading screen is asked for.
void open_sura(App& app, int sura_index);
// The reading screen's audio calls, before anything of it is drawn.
void follow_playback(App& app);
// The back-to-list item of the menu.
void back_to_list(App& app);
// The title of the surah on screen, " - " and the app title, as a display
// string and as a screen reader says it.
Text surah_heading(const App& app);
std::string spoken_surah_heading(const App& app);

}  // namespace rafilon
