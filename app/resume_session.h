// Keeping where the reading stopped and going on from there: what the reading
// screen, the reciter chooser and the list's offer do to the stored reading.
#pragma once

#include <optional>

#include "app/app.h"

namespace rafilon {

// The reading screen's part, each frame after the player is polled: the seek to
// where a resumed reading stopped once the track has a length, and the reading
// kept every few seconds of playback and when the reader pauses.
void follow_last_reading(App& app);
// Keeps where the reading screen is now (when its track has a length), then
// forgets a seek not yet made: the reading screen is being left.
void leave_reading(App& app);
// The page is being hidden or closed (a browser's tab): keeps where the
// reading screen is now, when it shows.
void keep_reading_now(App& app);
// The track list played to its end: there is nothing left to go on with.
void finish_last_reading(App& app);
// The offer's tap: the stored surah, played by its reciter (chosen again if
// another was chosen since), from where it stopped.
void resume_last_reading(App& app);
// The chooser chose another reciter: the offer stays for the same surah, by the
// new reciter, from the same verse when both tracks' times are known, else from
// the start.
void follow_reciter_choice(App& app);
// The offer for the list, while a reading is stored.
std::optional<ResumeOffer> resume_offer(const LastReading& last);

}  // namespace rafilon
