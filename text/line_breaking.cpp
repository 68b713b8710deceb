#include "text/line_breaking.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/text_lines.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

// The first index from FROM on, below LIMIT, whose position (the index plus
// PUT_IN plus 1) is beyond THRESHOLD; LIMIT when there is none.
std::size_t first_beyond(std::size_t from, std::size_t limit, std::size_t put_in,
                         double threshold) {
    if (!(threshold < static_cast<double>(limit + put_in + 1))) {
        return limit;
    }
    if (threshold < static_cast<double>(from + put_in + 1)) {
        return from;
    }
    // The first whole position beyond it is its whole part plus 1 (it is positive).
    return static_cast<std::size_t>(threshold) - put_in;
}

// The first newline of CHARS from FROM to SIZE, or SIZE. The bytes are searched
// for the newline's, which the library does many at a time; a character that
// only holds such a byte is passed over.
std::size_t find_newline(const char32_t* chars, std::size_t from, std::size_t size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(chars);
    while (from < size) {
        const void* found =
            std::memchr(bytes + from * sizeof(char32_t), '\n', (size - from) * sizeof(char32_t));
        if (found == nullptr) {
            return size;
        }
        from = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes) /
               sizeof(char32_t);
        if (chars[from] == U'\n') {
            return from;
        }
        ++from;
    }
    return size;
}

// Walks the positions of the text as break_arabic_text grows it, counting from 1:
// a space at a position beyond the running threshold gets a newline inserted
// before it and the threshold rises by the budget; the same space is then tested
// again. The last character is never tested.
//
// With a budget of 1 or less the threshold never catches up with the position,
// so the same space would take newlines without end; there each space takes one.
//
// Calls LINE with the [start, end) positions in TEXT of each line of the broken
// text, first line first: a newline put in ends a line before its space, a
// newline of TEXT ends one and belongs to neither. Nothing is built, so that
// the lines can be converted straight from TEXT; and as the positions only
// grow, the walk looks at the spaces only from where a space would break.
template <typename Line>
void for_each_broken_line(const Text& text, double budget, Line&& line) {
    double _cumlative_wrap_length = budget;
    std::size_t put_in = 0;  // newlines inserted so far
    std::size_t start = 0;
    const std::size_t size = text.size();
    const std::size_t tested = size == 0 ? 0 : size - 1;
    const char32_t* const chars = text.data();
    const auto newline_from = [&](std::size_t i) { return find_newline(chars, i, size); };
    std::size_t newline = newline_from(0);
    for (std::size_t i = 0;;) {
        // The first space from where a space breaks, unless a newline comes first.
        const std::size_t limit = std::min(newline, tested);
        if (i < limit) {
            i = first_beyond(i, limit, put_in, _cumlative_wrap_length);
        }
        while (i < limit && chars[i] != U' ') {
            ++i;
        }
        if (i >= limit) {
            if (newline == size) {
                break;
            }
            line(start, newline);
            start = i = newline + 1;
            newline = newline_from(i);
            continue;
        }
        for (bool broke_before_this_space = false;
             static_cast<double>(i + put_in + 1) > _cumlative_wrap_length &&
             !(broke_before_this_space && budget <= 1);
             broke_before_this_space = true) {
            line(start, i);
            start = i;
            ++put_in;
            _cumlative_wrap_length += budget;
        }
        ++i;
    }
    line(start, size);
}

// Room for the display strings of LINE_COUNT lines of a text of SIZE characters:
// each keeps its characters and adds the two ends.
void reserve_display_lines(TextLines& lines, std::size_t line_count, std::size_t size) {
    lines.reserve(line_count, size + 2 * line_count);
}

}  // namespace

Text break_arabic_text(const Text& text, double budget) {
    Text broken;
    broken.reserve(text.size() + text.size() / 8 + 1);
    bool first = true;
    for_each_broken_line(text, budget, [&](std::size_t start, std::size_t end) {
        if (!first) {
            broken += U'\n';
        }
        first = false;
        broken.append(text, start, end - start);
    });
    return broken;
}

TextLines split_lines(const Text& text) {
    TextLines lines;
    const auto spans = line_spans(text);
    lines.reserve(spans.size(), text.size());
    for (const auto& [start, end] : spans) {
        lines.push_back(std::u32string_view(text).substr(start, end - start));
    }
    return lines;
}

TextLines get_arabic_text_lines(const Text& text, double budget) {
    TextLines lines;
    // Each space that breaks comes at least budget - 1 characters after the
    // one before; newlines of the text aside, that bounds the lines.
    const double apart = budget - 1;
    reserve_display_lines(
        lines,
        (apart >= 1 ? static_cast<std::size_t>(static_cast<double>(text.size()) / apart)
                    : text.size()) +
            2,
        text.size());
    for_each_broken_line(text, budget, [&](std::size_t start, std::size_t end) {
        add_piece_to_ar_eng(text.data() + start, text.data() + end, lines);
    });
    return lines;
}

TextLines convert_lines_to_ar_eng(const Text& broken) {
    TextLines lines;
    const auto spans = line_spans(broken);
    reserve_display_lines(lines, spans.size(), broken.size());
    for (const auto& [start, end] : spans) {
        add_piece_to_ar_eng(broken.data() + start, broken.data() + end, lines);
    }
    return lines;
}

}  // namespace rafilon
