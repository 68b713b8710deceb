// The reading screen's slide-in menu: seek, share, pause and resume, back to the list.
#pragma once

#include "platform/types.h"

namespace rafilon {

struct App;

// The menu button and, while the menu is open, the panel with its seek bar and
// items; the last thing the reading screen draws.
void draw_slide_in_app(App& app);
// Hands the heading and the raw text to the system's share sheet; returns at once.
void share_text_scr(App& app, const Text& title, const Text& text);
// The title of the surah on screen, " - " and the app title, as one display
// string: the reading screen's header and the menu's top line.
Text surah_heading(const App& app);

}  // namespace rafilon
