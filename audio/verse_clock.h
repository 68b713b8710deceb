// The verse being recited: the verse times of the track on the reading screen,
// asked of the platform's timer until it answers, and the verse whose time
// holds the player's position.
#pragma once

#include <optional>
#include <string>

#include "platform/field_list.h"
#include "platform/verse_timer.h"

namespace rafilon {

using TimingState = TrackTiming::State;

#define RAFILON_VERSE_CLOCK_FIELDS(FIELD)                                                 \
    FIELD(std::string, timed_track, {})           /* the track the times are asked for */ \
    FIELD(TimingState, timing, TimingState::none) /* the timer's last answer for it */    \
    FIELD(VerseTimes, verse_times, {})            /* its verses' times, once ready */     \
    FIELD(int, verse_now, -1) /* the verse being recited: -1 no times known, 0 the basmala */

struct VerseClock {
    RAFILON_VERSE_CLOCK_FIELDS(RAFILON_DECLARE_FIELD)
};

// Asks TIMER for the times of TRACK, the recitation of surah index SURA_INDEX,
// each frame until it answers ready or none. A TRACK other than the one asked
// for last first forgets the times known (verse_now -1); an empty TRACK (none
// on screen) is asked for nothing.
void ask_verse_times(VerseClock& clock, VerseTimer& timer, const std::string& track,
                     int sura_index);
// True once the times of the track are known.
bool verse_times_known(const VerseClock& clock);
// The verse recited at POSITION: the last to start at or before it (between
// verses, the one that ended last); 0, the basmala, before the first verse.
int verse_at(const VerseTimes& times, double position);
// Sets verse_now for the player's POSITION (none while no length is known: the
// track's start).
void set_verse_now(VerseClock& clock, std::optional<double> position);
// How far through verse_now POSITION is, 0 to 1; 0 while no times are known.
double verse_progress(const VerseClock& clock, double position);
// The times of VERSE; nullptr when TIMES do not hold it.
const VerseTime* time_of_verse(const VerseTimes& times, int verse);

}  // namespace rafilon
