#include "text/line_breaking.h"

#include "platform/text_lines.h"
#include "text/display_string.h"

namespace rafilon {

// Walks the positions of the growing text, counting from 1: a space at a
// position beyond the running threshold gets a newline inserted before it and
// the threshold rises by the budget; the same space is then tested again. The
// last character is never tested. Built by appending, so it stays linear.
//
// With a budget of 1 or less the threshold never catches up with the position,
// so the same space would take newlines without end; there each space takes one.
Text break_arabic_text(const Text& text, double budget) {
    Text broken;
    broken.reserve(text.size() + text.size() / 8 + 1);
    double _cumlative_wrap_length = budget;
    bool broke_before_this_space = false;
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        const double position = static_cast<double>(broken.size() + 1);
        if (position > _cumlative_wrap_length && text[i] == U' ' &&
            !(broke_before_this_space && budget <= 1)) {
            broken += U'\n';
            _cumlative_wrap_length += budget;
            broke_before_this_space = true;
        } else {
            broken += text[i++];
            broke_before_this_space = false;
        }
    }
    broken.append(text, i, Text::npos);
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
    return convert_lines_to_ar_eng(break_arabic_text(text, budget));
}

TextArray convert_lines_to_ar_eng(const Text& broken) {
    TextArray lines;
    for (const auto& [start, end] : line_spans(broken)) {
        lines.push_back(convert_piece_to_ar_eng(broken.data() + start, broken.data() + end));
    }
    return lines;
}

}  // namespace rafilon
