// Finding a verse in a surah's prepared lines and text: the lines it lies on,
// the verse a tap on a line chooses, and the verse's words with its reference.
#pragma once

#include <cstddef>
#include <optional>

#include "catalogue/surah_lines.h"
#include "platform/types.h"

namespace rafilon {

// The first and last line holding part of a verse.
struct LineSpan {
    std::size_t first = 0, last = 0;
};
// Where VERSE lies in LINES; none when no line holds it.
std::optional<LineSpan> lines_of_verse(const LineVerseList& lines, int verse);
// True when LINE holds part of VERSE.
bool line_holds(const LineVerses& line, int verse);

// The verse line LINE stands for: the first verse that starts on it (for a
// line ending one verse and starting the next, the next), or the one verse it
// continues; -1 for a line holding no verse.
int verse_of_line(const LineVerseList& lines, std::size_t line);

// The words of VERSE in RAW, without its bracketed number, then its reference
// in brackets, e.g. "... (67:5)"; the basmala (verse 0) has no reference.
// Empty for a verse RAW does not hold.
Text verse_share_text(const Text& raw, int surah_number, int verse);

}  // namespace rafilon
