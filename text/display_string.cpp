// The conversion to display strings: one pass fills a buffer of 16-bit codes in
// drawing order (Latin runs gathered aside), a second pass builds the result
// from the form selection of every slot and the gathered runs.
#include "text/display_string.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/letter_classes.h"
#include "text/letter_forms.h"

namespace rafilon {
namespace {

struct ConversionRules {
    bool check_haraka;
    bool latin_runs;         // gather Latin runs; otherwise Latin slots are left out
    bool digits_are_latin;   // ASCII digits join Latin runs; otherwise they keep their slots
    bool exchange_brackets;  // "(" and ")" swap
    bool wide_window;        // the form selection sees three neighbours a side, else one
};

constexpr ConversionRules ar_eng{true, true, true, true, true};
constexpr ConversionRules ar{true, false, false, false, true};
constexpr ConversionRules ar_without_haraka{false, false, false, false, false};
constexpr ConversionRules ar_eng_without_haraka{false, true, false, false, false};

// The window reads up to three slots past either end of the buffer; these zero
// guard slots stand for "outside the buffer reads as 0".
constexpr std::size_t guard_slots = 3;

int code_of(char32_t c) {
    // Beyond 16 bits no class holds; 0x10000 stands for all such characters.
    return c <= 0xFFFF ? static_cast<int>(c) : 0x10000;
}

Text convert(const Text& text, const ConversionRules& rules) {
    const std::size_t n = text.size() + 2;  // the text padded with a sentinel at each end
    std::vector<std::uint16_t> storage(n + 2 * guard_slots, 0);
    std::uint16_t* const code_buffer = storage.data() + guard_slots;

    std::vector<Text> english_word_array;
    english_word_array.reserve(4);
    Text tmp_eng_str;
    bool can_push = false;
    std::size_t gathered = 0;  // characters in english_word_array

    // Slot k holds the (k+1)-th character from the end of the padded text.
    for (std::size_t k = 0; k < n; ++k) {
        const char32_t c = k == 0 || k == n - 1 ? char32_t{edge_sentinel} : text[n - 2 - k];
        const int code = code_of(c);
        std::uint16_t& slot = code_buffer[k];
        if (code == ' ' || code == '\n') {
            slot = static_cast<std::uint16_t>(code);
            if (code == ' ' && rules.latin_runs) {
                tmp_eng_str += c;
            }
        } else if (is_arabic_ord(code, rules.check_haraka) || is_spatial_ord(code) ||
                   (!rules.digits_are_latin && is_number_ord(code))) {
            if (rules.latin_runs) {
                if (!can_push) {
                    english_word_array.push_back(string_reverse(tmp_eng_str));
                    gathered += tmp_eng_str.size();
                }
                tmp_eng_str.clear();
            }
            can_push = true;
            int written = code;
            if (rules.exchange_brackets && (code == '(' || code == ')')) {
                written = code == '(' ? ')' : '(';
            }
            slot = static_cast<std::uint16_t>(written);
        } else if (is_english_ord(code)) {
            if (!rules.latin_runs) {
                slot = run_marker;
            } else {
                if (can_push) {
                    slot = run_marker;
                    can_push = false;
                }
                tmp_eng_str += c;
            }
        } else {
            slot = no_class_mark;
        }
    }

    Text result;
    result.reserve(n + gathered);
    const int buffer_size = static_cast<int>(2 * n);
    std::size_t run_index = 1;
    for (std::size_t j = 0; j < n; ++j) {
        const std::uint16_t* const s = code_buffer + j;
        if (*s == run_marker) {
            if (rules.latin_runs) {
                result += english_word_array[run_index++];
            }
            continue;
        }
        const int code = arabic_letter_get_pos(static_cast<int>(2 * j), rules.check_haraka, s[0],
                                               s[-1], rules.wide_window ? s[-2] : absent_code,
                                               rules.wide_window ? s[-3] : absent_code, s[1],
                                               rules.wide_window ? s[2] : absent_code,
                                               rules.wide_window ? s[3] : absent_code, buffer_size);
        if (code != 0) {
            result += static_cast<char32_t>(code);
        }
    }
    return result;
}

}  // namespace

Text convert_to_ar_eng(const Text& text) {
    return convert(text, ar_eng);
}
Text convert_to_ar(const Text& text) {
    return convert(text, ar);
}
Text convert_to_ar_without_haraka(const Text& text) {
    return convert(text, ar_without_haraka);
}
Text convert_to_ar_eng_without_haraka(const Text& text) {
    return convert(text, ar_eng_without_haraka);
}

Text get_names(const Text& text) {
    Text spaced = text;
    std::replace(spaced.begin(), spaced.end(), U'_', U' ');
    return convert_to_ar_eng(spaced);
}

Text string_reverse(const Text& text) {
    return Text(text.rbegin(), text.rend());
}

}  // namespace rafilon
