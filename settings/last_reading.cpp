/*
 * Loads, checks and saves the point where reading stopped. Loading accepts the four stored values
 * together or falls back to no reading, so a half-valid point does not reach LastReading. Saving
 * compares the new point with the one in memory and writes just the differences, which needs
 * load_last_reading to have run first so that memory matches the file. Both paths end in
 * set_point, which keeps the label in step with the surah.
 */
#include "settings/last_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_range.h"
#include "catalogue/surah_texts.h"
#include "catalogue/verse_ranges.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

const char* const reading_file = "last_reading.ini";
const char* const reading_section = "reading";
const char* const surah_key = "surah";  // the surah number, 67 to 77
const char* const reader_key = "reader";
const char* const position_key = "position";
const char* const verse_key = "verse";

// No recitation of these surahs comes near six hours; a longer position is damage.
constexpr double longest_position = 6 * 60 * 60;

// NaN fails every ordered comparison, so an absent key is refused by the same range checks as a
// bad value.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// Bounds are inclusive. NaN, infinities and fractions such as 70.5 are refused, which makes the
// later casts to int exact.
bool whole_in(double value, double low, double high) {
    return value >= low && value <= high && value == std::floor(value);
}

// 12.37 becomes floor(123.7) / 10 = 12.3, so positions within one tenth compare equal and cause no
// write.
double tenths_down(double seconds) {
    return std::floor(seconds * 10) / 10;
}

// Sets the stored point and its label; the seek target, frame count and pause state are left as
// they are.
void set_point(LastReading& last, const ReadingPoint& point) {
    last.resume_surah = point.surah;
    last.resume_reader = point.reader;
    last.resume_position = point.position;
    last.resume_verse = point.verse;
    last.resume_title =
        point.surah < 0 ? Text() : convert_to_ar_eng(from_utf8(resume_label(point.surah)));
}

}  // namespace

std::string resume_label(int surah) {
    return "متابعة " + to_utf8(get_sura_name(first_surah_number + surah));
}

void load_last_reading(LastReading& last, IniStore& ini) {
    ini.ini_open(reading_file);
    const double surah = ini.ini_read_real(reading_section, surah_key, missing);
    const double reader = ini.ini_read_real(reading_section, reader_key, missing);
    const double position = ini.ini_read_real(reading_section, position_key, missing);
    const double verse = ini.ini_read_real(reading_section, verse_key, missing);
    ini.ini_close();
    // The surah is checked before the rest because its index is needed to look up the verse count.
    // A cleared reading, stored as -1, also ends here.
    if (!whole_in(surah, first_surah_number, last_surah_number)) {
        set_point(last, ReadingPoint{});
        return;
    }
    const int index = static_cast<int>(surah) - first_surah_number;
    // Entry 0 of the verses is the basmala.
    const double last_verse = static_cast<double>(surah_verses(index).verse_letters.size()) - 1;
    // A surah with 31 entries, the basmala and 30 verses, accepts -1 (unknown) to 30.
    const bool usable = whole_in(reader, 0, static_cast<double>(reciter_entries.size()) - 1) &&
                        position >= 0 && position <= longest_position &&
                        whole_in(verse, -1, last_verse);
    set_point(last, usable ? ReadingPoint{index, static_cast<int>(reader), position,
                                          static_cast<int>(verse)}
                           : ReadingPoint{});
}

ReadingPoint stored_point(const LastReading& last) {
    return {last.resume_surah, last.resume_reader, last.resume_position, last.resume_verse};
}

void keep_last_reading(LastReading& last, IniStore& ini, const ReadingPoint& point) {
    // Any negative surah becomes the default point, so stray reader, position or verse values are
    // not kept with it.
    ReadingPoint kept = point.surah < 0 ? ReadingPoint{} : point;
    kept.position = tenths_down(kept.position);
    const ReadingPoint stored = stored_point(last);
    // Without a stored reading the file may hold anything: all of a new one is written.
    const bool fresh = stored.surah < 0;
    // Clearing writes -1 for the surah alone. The other keys keep old values in the file, which
    // loading ignores and the next new reading overwrites.
    const bool clears = kept.surah < 0;
    struct Value {
        const char* key;
        double value;
        bool written;
    };
    // The file holds surah numbers, memory holds indices: index 2 is written as 69. If 12.3 is
    // stored and the position moves to 12.41, just the position is written, as 12.4.
    const std::array<Value, 4> values = {{
        {surah_key, clears ? -1.0 : kept.surah + first_surah_number, kept.surah != stored.surah},
        {reader_key, static_cast<double>(kept.reader),
         !clears && (fresh || kept.reader != stored.reader)},
        {position_key, kept.position, !clears && (fresh || kept.position != stored.position)},
        {verse_key, static_cast<double>(kept.verse),
         !clears && (fresh || kept.verse != stored.verse)},
    }};
    // Leaves before the file is opened, so frequent calls with an unchanged point cost no file
    // access.
    if (std::none_of(values.begin(), values.end(), [](const Value& v) { return v.written; })) {
        return;
    }
    ini.ini_open(reading_file);
    for (const Value& v : values) {
        if (v.written) {
            ini.ini_write_real(reading_section, v.key, v.value);
        }
    }
    ini.ini_close();
    // Memory follows the write, so the next call compares with what the file now holds.
    set_point(last, kept);
}

}  // namespace rafilon
