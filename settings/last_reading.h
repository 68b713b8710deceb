// Where the last reading stopped, kept in its own file "last_reading.ini" of
// the data folder so that the list can offer to go on from there: the surah,
// the reciter, the position in seconds and, when the verse times are known, the
// verse that was playing there.
#pragma once

#include <string>

#include "platform/field_list.h"
#include "platform/ini_store.h"
#include "platform/types.h"

namespace rafilon {

#define RAFILON_LAST_READING_FIELDS(FIELD)                                                      \
    FIELD(int, resume_surah, -1)        /* surah index where reading stopped; -1 none */        \
    FIELD(int, resume_reader, 0)        /* the reciter it was played by */                      \
    FIELD(double, resume_position, 0)   /* seconds into that surah's track */                   \
    FIELD(int, resume_verse, -1)        /* the verse playing there; -1 unknown */               \
    FIELD(Text, resume_title, {})       /* the offer's label as a display string */             \
    FIELD(double, resume_seek_to, -1)   /* where the opened track seeks once it has a length */ \
    FIELD(int, resume_played_frames, 0) /* frames played since the reading was last kept */     \
    FIELD(bool, resume_paused, false)   /* the reader's pause as last seen */

// The stored reading as the file holds it, and what the reading screen keeps.
struct LastReading {
    RAFILON_LAST_READING_FIELDS(RAFILON_DECLARE_FIELD)
};

// One point of a reading: surah index (-1 none), reader index, seconds, verse (-1 unknown).
struct ReadingPoint {
    int surah = -1;
    int reader = 0;
    double position = 0;
    int verse = -1;
};

// The label of the offer to go on with surah index SURAH: "متابعة " and its name.
std::string resume_label(int surah);

// Reads the stored reading; none (resume_surah -1) when the file is missing or
// damaged or holds a surah, reciter, position or verse out of range.
void load_last_reading(LastReading& last, IniStore& ini);
// The stored reading as a point.
ReadingPoint stored_point(const LastReading& last);
// Stores POINT (its position to a tenth of a second, rounded down), writing only
// the values that differ from those stored; a point without a surah clears it.
void keep_last_reading(LastReading& last, IniStore& ini, const ReadingPoint& point);

}  // namespace rafilon
