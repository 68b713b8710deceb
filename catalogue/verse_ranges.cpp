/*
 * Scans a surah's raw text into verse ranges, then maps those ranges onto broken lines or reduces
 * them to letter counts for the verse timer. Ranges come out in text order, which line_verses
 * relies on to walk text and ranges together in a single pass.
 */
#include "catalogue/verse_ranges.h"

#include "catalogue/surah_range.h"
#include "catalogue/surah_texts.h"

namespace rafilon {

namespace {

bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool is_counted_letter(char32_t c) {
    constexpr char32_t tatweel = 0x0640;
    // The span ends just before the vowel marks at U+064B, so those are not counted; tatweel lies
    // inside it and is excluded by name.
    return c >= 0x0621 && c <= 0x064A && c != tatweel;
}

int letters_in(const Text& raw, std::size_t start, std::size_t end) {
    int letters = 0;
    for (std::size_t i = start; i < end; ++i) {
        letters += is_counted_letter(raw[i]) ? 1 : 0;
    }
    return letters;
}

// The number in brackets that starts at OPEN, and where it ends; none when
// OPEN does not begin "(digits)".
bool read_verse_number(const Text& raw, std::size_t open, int& number, std::size_t& end) {
    std::size_t i = open + 1;
    number = 0;
    // The limit stops long digit runs before they can overflow: number is at most 9999 here.
    while (i < raw.size() && is_digit(raw[i]) && number < 1000) {
        number = number * 10 + static_cast<int>(raw[i] - U'0');
        ++i;
    }
    // Rejects "()", a bracket left open at the end of the text, and anything but digits inside.
    if (i == open + 1 || i >= raw.size() || raw[i] != U')') {
        return false;
    }
    end = i + 1;
    return true;
}

std::size_t skip_spaces(const Text& raw, std::size_t at) {
    while (at < raw.size() && raw[at] == U' ') {
        ++at;
    }
    return at;
}

}  // namespace

std::vector<VerseRange> verse_ranges(const Text& raw) {
    const Text basmala(basmala_text);
    if (raw.compare(0, basmala.size(), basmala) != 0) {
        return {};
    }
    std::vector<VerseRange> ranges;
    ranges.push_back({0, 0, basmala.size(), letters_in(raw, 0, basmala.size())});
    std::size_t start = skip_spaces(raw, basmala.size());
    for (std::size_t open = raw.find(U'(', start); open != Text::npos;
         open = raw.find(U'(', open + 1)) {
        int number = 0;
        std::size_t end = 0;
        if (!read_verse_number(raw, open, number, end)) {
            // A bracket without a number stays part of the current verse, as start has not moved.
            continue;
        }
        ranges.push_back({number, start, end, letters_in(raw, start, open)});
        start = skip_spaces(raw, end);
        // The loop resumes at open + 1, which is now the first character after the closing
        // bracket.
        open = end - 1;
    }
    return ranges;
}

std::vector<LineVerses> line_verses(const Text& broken, const std::vector<VerseRange>& ranges) {
    std::vector<LineVerses> lines(1);
    std::size_t raw_index = 0;
    std::size_t range = 0;  // the first range that does not end before raw_index
    for (char32_t c : broken) {
        if (c == U'\n') {
            lines.emplace_back();
            // The newline was added by the breaking, so raw_index must not advance or every later
            // verse would shift.
            continue;
        }
        while (range < ranges.size() && ranges[range].end <= raw_index) {
            ++range;
        }
        // Spaces advance raw_index below but mark no verse, so a line of only spaces keeps (-1,
        // -1).
        if (range < ranges.size() && raw_index >= ranges[range].start && c != U' ') {
            LineVerses& line = lines.back();
            line.first = line.first < 0 ? ranges[range].verse : line.first;
            line.last = ranges[range].verse;
        }
        ++raw_index;
    }
    return lines;
}

SurahVerses surah_verses(int sura_index) {
    SurahVerses surah;
    surah.surah_number = first_surah_number + sura_index;
    // The basmala's count comes first, so with verses numbered in sequence, entry n belongs to
    // verse n. An index without a text leaves the list empty.
    for (const VerseRange& range : verse_ranges(quran_get_sura_strings(sura_index))) {
        surah.verse_letters.push_back(range.letters);
    }
    return surah;
}

}  // namespace rafilon
