/*
 * Answers verse questions from the per-line verse lists and from the raw text. Highlight-style
 * lookups go from verse to lines, taps go from line to verse, and sharing cuts the verse's range
 * out of the text.
 */
#include "catalogue/verse_lookup.h"

#include <string>

#include "catalogue/verse_ranges.h"
#include "platform/utf8.h"

namespace rafilon {

bool line_holds(const LineVerses& line, int verse) {
    // The first test matters for verse -1, which would otherwise match an empty line's (-1, -1).
    return line.first >= 0 && line.first <= verse && verse <= line.last;
}

std::optional<LineSpan> lines_of_verse(const LineVerseList& lines, int verse) {
    std::optional<LineSpan> span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!line_holds(lines[i], verse)) {
            continue;
        }
        if (!span) {
            span = LineSpan{i, i};
        }
        // With lines (1,2), (2,2), (2,3), verse 2 sets the span to 0..0, then extends it to 0..2.
        span->last = i;
    }
    return span;
}

int verse_of_line(const LineVerseList& lines, std::size_t line) {
    if (line >= lines.size() || lines[line].first < 0) {
        return -1;
    }
    const LineVerses& here = lines[line];
    // After a line (3,4), a line (4,5) gives 5, because verse 4 began earlier; a line (4,4) gives
    // 4.
    const bool first_started_before = line > 0 && line_holds(lines[line - 1], here.first);
    return first_started_before && here.last > here.first ? here.first + 1 : here.first;
}

Text verse_share_text(const Text& raw, int surah_number, int verse) {
    for (const VerseRange& range : verse_ranges(raw)) {
        if (range.verse != verse) {
            continue;
        }
        Text words = raw.substr(range.start, range.end - range.start);
        if (verse > 0) {
            // The range ends with the verse's own "(n)"; the words end before it.
            words.erase(words.rfind(U'('));
            while (!words.empty() && words.back() == U' ') {
                words.pop_back();
            }
            words +=
                from_utf8(" (" + std::to_string(surah_number) + ":" + std::to_string(verse) + ")");
        }
        return words;
    }
    return {};
}

}  // namespace rafilon
