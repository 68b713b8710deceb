/*
 * Breaks a surah's raw text once and derives the display, spoken and verse lists from that one
 * result, so an index means the same line in each.
 */
#include "catalogue/surah_lines.h"

#include <algorithm>

#include "catalogue/surah_texts.h"
#include "text/line_breaking.h"

namespace rafilon {

const TextSize& text_size_of(int size_of_text) {
    // Clamping comes before the cast, as -1 would become a huge index; size 7 gets the large row.
    return text_size_table[static_cast<std::size_t>(std::clamp(size_of_text, 0, 2))];
}

// Leaves lines.str untouched; the raw text is only returned.
Text update_sura_string(SurahLines& lines, int size_of_text, int sura_index) {
    const TextSize& size = text_size_of(size_of_text);
    lines._duaa_sc = size.scale;
    Text raw = quran_get_sura_strings(sura_index);
    const Text broken = raw.empty() ? Text() : break_arabic_text(raw, size.line_budget);
    lines._duaa_array = raw.empty() ? TextLines() : convert_lines_to_ar_eng(broken);
    lines.spoken_lines = raw.empty() ? TextLines() : split_lines(broken);
    lines.line_verses = raw.empty() ? LineVerseList() : line_verses(broken, verse_ranges(raw));
    lines._text_height = size.line_height;
    return raw;
}

}  // namespace rafilon
