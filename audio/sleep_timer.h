// The sleep timer: playback pauses once the chosen time has been played (15,
// 30 or 60 minutes) or at the end of the surah, the volume fading out over the
// last 30 seconds before. Time counts in frames of the engine's loop, only
// while the recitation plays.
#pragma once

#include <string>

#include "audio/playback.h"
#include "platform/field_list.h"

namespace rafilon {

// The `sleep_timer` choice that pauses at the end of the surah.
constexpr int sleep_at_end_of_surah = -1;

#define RAFILON_SLEEP_TIMER_FIELDS(FIELD)                                                      \
    FIELD(int, sleep_timer, 0)       /* 0 off, -1 at the end of the surah, else the minutes */ \
    FIELD(int, sleep_frames_left, 0) /* of the minutes chosen, frames still to play */         \
    FIELD(int, sleep_fade_frames, 0) /* frames the fade-out lasts */

struct SleepTimer {
    RAFILON_SLEEP_TIMER_FIELDS(RAFILON_DECLARE_FIELD)
};

// The next choice: off, end of surah, 15, 30, 60 minutes, off again.
void step_sleep_timer(SleepTimer& timer, const Playback& playback, ExtAudio& audio, double speed);
// Once a frame of the reading screen, after the end-of-track check: counts the
// frame if the recitation plays, sets the volume, and pauses playback when the
// time is up (the choice is then off). Off, it keeps the volume full while the
// recitation is not paused.
void keep_sleep_timer(SleepTimer& timer, Playback& playback, ExtAudio& audio, double speed);
// What the timer's control shows: its label and the choice, or the time left
// (minutes:seconds) while minutes run, in Arabic-Indic digits.
std::string sleep_timer_text(const SleepTimer& timer);

}  // namespace rafilon
