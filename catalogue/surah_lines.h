// A surah's text prepared for the reading screen at the chosen text size.
#pragma once

#include <array>

#include "catalogue/verse_ranges.h"
#include "platform/field_list.h"
#include "platform/text_lines.h"
#include "platform/types.h"

namespace rafilon {

using LineVerseList = std::vector<LineVerses>;

// The lines of the surah on the reading screen and its raw text (the share item sends it).
#define RAFILON_SURAH_LINES_FIELDS(FIELD)                                                    \
    FIELD(TextLines, _duaa_array, {})     /* the lines, display strings, first line first */ \
    FIELD(TextLines, spoken_lines, {})    /* the same lines in reading order */              \
    FIELD(LineVerseList, line_verses, {}) /* the verses each line holds part of */           \
    FIELD(double, _duaa_sc, 1.2)          /* their drawing scale */                          \
    FIELD(double, _text_height, 50)       /* their pitch */                                  \
    FIELD(Text, str, {})                  /* the raw text of the surah */

struct SurahLines {
    RAFILON_SURAH_LINES_FIELDS(RAFILON_DECLARE_FIELD)
};

// One row of the text-size table: how a surah's lines are made and drawn.
struct TextSize {
    double scale;        // _duaa_sc
    double line_budget;  // characters a line, passed to the line breaking
    double line_height;  // _text_height
};
// Rows for the text sizes 0 (small), 1 (medium) and 2 (large).
inline constexpr std::array<TextSize, 3> text_size_table = {{
    {1, 25, 40},
    {1.2, 20, 50},
    {1.5, 15, 65},
}};
const TextSize& text_size_of(int size_of_text);

// Prepares the lines of SURA_INDEX at SIZE_OF_TEXT and returns its raw text
// (empty, with no lines, for an index outside 0 to 10).
Text update_sura_string(SurahLines& lines, int size_of_text, int sura_index);

}  // namespace rafilon
