// The verses of a surah's text: the basmala line, then each verse followed by
// its number in brackets, "(1)". Where each verse lies in the text, how many
// letters it has, and which verses each line of the broken text holds.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"
#include "platform/verse_timer.h"

namespace rafilon {

// The basmala as the texts begin with it.
inline constexpr char32_t basmala_text[] = U"بسم الله الرحمن الرحيـــــم";

struct VerseRange {
    int verse = 0;                   // 0 the basmala, else the number in its brackets
    std::size_t start = 0, end = 0;  // [start, end) in the raw text, the brackets included
    int letters = 0;                 // Arabic letters, without the number and elongation
};

// The verses of RAW in order, the basmala first; empty when RAW does not begin
// with it.
std::vector<VerseRange> verse_ranges(const Text& raw);

// The first and last verse a line holds part of; none (-1, -1) for a line of
// spaces between verses.
struct LineVerses {
    int first = -1, last = -1;
};
// For each line of BROKEN (RAW with newlines put before some of its spaces, as
// the line breaking does), the verses it holds part of.
std::vector<LineVerses> line_verses(const Text& broken, const std::vector<VerseRange>& ranges);

// What the verse timer needs of surah index SURA_INDEX (0 to 10).
SurahVerses surah_verses(int sura_index);

}  // namespace rafilon
