#include "text/line_breaking.h"

#include "platform/text_lines.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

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
// the lines can be converted straight from TEXT.
template <typename Line>
void for_each_broken_line(const Text& text, double budget, Line&& line) {
    double _cumlative_wrap_length = budget;
    std::size_t put_in = 0;  // newlines inserted so far
    std::size_t start = 0;
    const std::size_t tested = text.empty() ? 0 : text.size() - 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // One test, rarely passed, for a newline and for a space that breaks:
        // spaces come too irregularly to be predicted on their own.
        const bool beyond = static_cast<double>(i + put_in + 1) > _cumlative_wrap_length;
        if (!((c == U'\n') | ((c == U' ') & beyond & (i < tested)))) {
            continue;
        }
        if (c == U'\n') {
            line(start, i);
            start = i + 1;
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
    }
    line(start, text.size());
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

TextArray split_lines(const Text& text) {
    TextArray lines;
    for (const auto& [start, end] : line_spans(text)) {
        lines.emplace_back(text, start, end - start);
    }
    return lines;
}

TextArray get_arabic_text_lines(const Text& text, double budget) {
    TextArray lines;
    // Lines are rarely shorter than the budget.
    lines.reserve((budget > 1 ? static_cast<std::size_t>(static_cast<double>(text.size()) / budget)
                              : text.size()) +
                  2);
    for_each_broken_line(text, budget, [&](std::size_t start, std::size_t end) {
        lines.push_back(convert_piece_to_ar_eng(text.data() + start, text.data() + end));
    });
    return lines;
}

TextArray convert_lines_to_ar_eng(const Text& broken) {
    TextArray lines;
    for (const auto& [start, end] : line_spans(broken)) {
        lines.push_back(convert_piece_to_ar_eng(broken.data() + start, broken.data() + end));
    }
    return lines;
}

}  // namespace rafilon
