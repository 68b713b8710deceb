// Following the recitation verse by verse on the reading screen: the verse
// times of the track on screen, the verse being recited, the chosen verse's
// repeats, follow-scroll, and what the verse menu asks for.
#pragma once

#include "app/app.h"

namespace rafilon {

// Forgets the verse times, the repeat and the verse menu: a surah is opened.
void reset_following(App& app);
// Before the reading screen is drawn, after the player is polled: the times
// (asked for again when the track changes), the repeat's seek back, verse_now
// and follow-scroll.
void follow_verses(App& app);
// What the reading screen draws of the verses and works on.
VerseView verse_view(App& app);
// Plays from the verse or shares it, as the verse menu asked; then verse_now
// for the player's position, so that a seek in this frame shows at once.
void after_verse_menu(App& app, const VerseRequest& request);

}  // namespace rafilon
