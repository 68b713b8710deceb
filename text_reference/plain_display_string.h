// The conversion to display strings and the line breaking written plainly, step
// by step, with no care for speed: the reference that the engine's fast code is
// checked against, by the tests and by the fuzz target. Only the class tests and
// the form selection (text/letter_classes.h, text/letter_forms.h), which are
// plain themselves, are shared with the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"
#include "text/letter_classes.h"
#include "text/letter_forms.h"

namespace rafilon::plain {

enum class Variant { ar_eng, ar, ar_without_haraka, ar_eng_without_haraka };

inline constexpr Variant all_variants[] = {Variant::ar_eng, Variant::ar, Variant::ar_without_haraka,
                                           Variant::ar_eng_without_haraka};

inline Text reversed(const Text& text) {
    return Text(text.rbegin(), text.rend());
}

inline Text convert(const Text& text, Variant variant) {
    const bool check_haraka = variant == Variant::ar_eng || variant == Variant::ar;
    const bool latin_runs = variant == Variant::ar_eng || variant == Variant::ar_eng_without_haraka;
    const bool digits_are_latin = variant == Variant::ar_eng;
    const bool exchange_brackets = variant == Variant::ar_eng;
    const bool wide_window = check_haraka;

    // Pad the text with the edge sentinel at both ends; slot k holds the
    // (k+1)-th character of the padded text counted from its end.
    Text padded;
    padded += char32_t{edge_sentinel};
    padded += text;
    padded += char32_t{edge_sentinel};
    const std::size_t n = padded.size();
    std::vector<std::uint16_t> code_buffer(n, 0);
    std::vector<Text> english_word_array;
    Text tmp_eng_str;
    bool can_push = false;

    for (std::size_t k = 0; k < n; ++k) {
        const char32_t ch = padded[n - 1 - k];
        const int c = static_cast<int>(ch);
        std::uint16_t& slot = code_buffer[k];
        if (c == ' ' || c == '\n') {
            slot = static_cast<std::uint16_t>(c);
            if (c == ' ' && latin_runs) {
                tmp_eng_str += ch;
            }
        } else if (is_arabic_ord(c, check_haraka) || is_spatial_ord(c) ||
                   (!digits_are_latin && is_number_ord(c))) {
            if (latin_runs) {
                if (!can_push) {
                    english_word_array.push_back(reversed(tmp_eng_str));
                }
                tmp_eng_str.clear();
            }
            can_push = true;
            int written = c;
            if (exchange_brackets && c == '(') {
                written = ')';
            } else if (exchange_brackets && c == ')') {
                written = '(';
            }
            slot = static_cast<std::uint16_t>(written);
        } else if (is_english_ord(c)) {
            if (!latin_runs) {
                slot = run_marker;
            } else {
                if (can_push) {
                    slot = run_marker;
                    can_push = false;
                }
                tmp_eng_str += ch;
            }
        } else {
            slot = no_class_mark;
        }
    }

    const auto at = [&](std::ptrdiff_t i) {
        return i < 0 || i >= static_cast<std::ptrdiff_t>(n) ? 0 : int{code_buffer[i]};
    };
    const auto wide = [&](std::ptrdiff_t i) { return wide_window ? at(i) : absent_code; };
    Text result;
    result.reserve(2 * n);
    std::size_t run_index = 1;
    for (std::size_t j = 0; j < n; ++j) {
        if (code_buffer[j] == run_marker) {
            if (latin_runs) {
                result += english_word_array.at(run_index++);
            }
            continue;
        }
        const auto i = static_cast<std::ptrdiff_t>(j);
        const int form = arabic_letter_get_pos(
            2 * static_cast<int>(j), check_haraka, code_buffer[j], at(i - 1), wide(i - 2),
            wide(i - 3), at(i + 1), wide(i + 2), wide(i + 3), 2 * static_cast<int>(n));
        if (form != 0) {
            result += static_cast<char32_t>(form);
        }
    }
    return result;
}

// A newline goes in before every space at a position (counted from 1 in the
// growing text) beyond the running threshold, which then rises by the budget;
// the same space is tested again. At a budget of 1 or less that would never
// end, so there a space takes one newline only.
inline Text break_text(const Text& source, double budget) {
    Text text = source;
    double threshold = budget;
    bool broke_before_this_space = false;
    for (std::size_t p = 1; p < text.size(); ++p) {
        if (static_cast<double>(p) > threshold && text[p - 1] == U' ' &&
            !(broke_before_this_space && budget <= 1)) {
            text.insert(p - 1, 1, U'\n');
            threshold += budget;
            broke_before_this_space = true;
        } else {
            broke_before_this_space = false;
        }
    }
    return text;
}

inline TextArray get_arabic_text_lines(const Text& text, double budget) {
    const Text broken = break_text(text, budget);
    TextArray lines;
    Text piece;
    piece.reserve(broken.size());
    for (char32_t c : broken) {
        if (c == U'\n') {
            lines.push_back(convert(piece, Variant::ar_eng));
            piece.clear();
        } else {
            piece += c;
        }
    }
    lines.push_back(convert(piece, Variant::ar_eng));
    return lines;
}

}  // namespace rafilon::plain
