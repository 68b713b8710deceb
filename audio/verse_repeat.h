// Repeating one verse: the verse chosen in the verse menu plays a number of
// times in all, each time it is recited, by a seek back to its start at its end.
#pragma once

#include <optional>

#include "audio/verse_clock.h"
#include "platform/field_list.h"

namespace rafilon {

#define RAFILON_VERSE_REPEAT_FIELDS(FIELD)                                                    \
    FIELD(int, repeat_verse, -1)     /* the verse chosen in the verse menu; -1 none */        \
    FIELD(int, repeat_plays, 1)      /* its plays in all: 1, 2, 3, 5 or 10 */                 \
    FIELD(int, plays_done, 0)        /* its plays finished since it began */                  \
    FIELD(bool, seeking_back, false) /* set from a seek to its start until the player is seen \
                                        before its end */

struct VerseRepeat {
    RAFILON_VERSE_REPEAT_FIELDS(RAFILON_DECLARE_FIELD)
};

// The plays after PLAYS in the repeat control's steps: 1, 2, 3, 5, 10, then 1.
int next_repeat_plays(int plays);
// VERSE chosen: another verse than the one chosen before starts at one play.
void choose_repeat_verse(VerseRepeat& repeat, int verse);
// The chosen verse starts again from its first play.
void restart_repeat(VerseRepeat& repeat);
// Where to seek at POSITION: the chosen verse's start once it has ended while
// it was being recited (VERSE_BEFORE, the verse of the frame before) and plays
// of it remain; none otherwise.
std::optional<double> repeat_seek(VerseRepeat& repeat, const VerseTimes& times, int verse_before,
                                  double position);

}  // namespace rafilon
