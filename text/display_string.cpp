// The conversion to display strings: one pass fills a buffer of 16-bit codes in
// drawing order (Latin runs gathered aside), a second pass builds the result
// from the form selection of every slot and the gathered runs.
#include "text/display_string.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/form_decisions.h"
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

// A template on the rules, so that each conversion's loops carry no tests of them.
template <const ConversionRules& rules>
Text convert(const Text& text) {
    const std::size_t n = text.size() + 2;  // the text padded with a sentinel at each end
    std::vector<std::uint16_t> storage(n + 2 * guard_slots, 0);
    std::uint16_t* const code_buffer = storage.data() + guard_slots;

    std::vector<Text> english_word_array;
    english_word_array.reserve(2);  // entry 0 and, most often, at most one run
    Text tmp_eng_str;
    bool can_push = false;
    std::size_t gathered = 0;  // characters in english_word_array

    // Digits that keep their own slots are scanned like punctuation.
    constexpr std::uint16_t own_slot = arabic_bit | spatial_bit |
                                       (rules.digits_are_latin ? 0 : number_bit) |
                                       (rules.check_haraka ? haraka_bit : 0);
    // Slot k holds the (k+1)-th character from the end of the padded text.
    for (std::size_t k = 0; k < n; ++k) {
        const char32_t c = k == 0 || k == n - 1 ? char32_t{edge_sentinel} : text[n - 2 - k];
        std::uint16_t* const slot = code_buffer + k;
        const int code = code_of(c);
        const std::uint16_t bits = class_bits(code);
        if (bits & own_slot) {  // Arabic class, punctuation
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
            *slot = static_cast<std::uint16_t>(written);
        } else if (code == ' ' || code == '\n') {
            *slot = static_cast<std::uint16_t>(code);
            if (code == ' ' && rules.latin_runs) {
                tmp_eng_str += c;
            }
        } else if (bits & english_bit) {  // a letter or a digit
            if (!rules.latin_runs) {
                *slot = run_marker;
            } else {
                if (can_push) {
                    *slot = run_marker;
                    can_push = false;
                }
                tmp_eng_str += c;
            }
        } else {
            *slot = no_class_mark;
        }
    }

    // Every slot gives at most one code and every run its gathered text, so the
    // result is made at its largest and cut to what was written.
    Text result(n + gathered, U'\0');
    char32_t* out = result.data();
    const int buffer_size = static_cast<int>(2 * n);
    std::size_t run_index = 1;
    for (std::size_t j = 0; j < n; ++j) {
        const std::uint16_t* const s = code_buffer + j;
        if (*s == run_marker) {
            if (rules.latin_runs) {
                const Text& run = english_word_array[run_index++];
                out = std::copy(run.begin(), run.end(), out);
            }
            continue;
        }
        // The form arabic_letter_get_pos gives the slot: looked up ahead where
        // the neighbours alone decide, else asked for with the whole window.
        const int code = s[0];
        int form = code;
        if (code >= first_listed_code && code <= last_listed_code) {
            form = decided_form(code, s[1], s[-1], rules.check_haraka);
            if (form < 0) {
                form = arabic_letter_get_pos(static_cast<int>(2 * j), rules.check_haraka, code,
                                             s[-1], rules.wide_window ? s[-2] : absent_code,
                                             rules.wide_window ? s[-3] : absent_code, s[1],
                                             rules.wide_window ? s[2] : absent_code,
                                             rules.wide_window ? s[3] : absent_code, buffer_size);
            }
        }
        *out = static_cast<char32_t>(form);
        out += form != 0;
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

}  // namespace

Text convert_to_ar_eng(const Text& text) {
    return convert<ar_eng>(text);
}
Text convert_to_ar(const Text& text) {
    return convert<ar>(text);
}
Text convert_to_ar_without_haraka(const Text& text) {
    return convert<ar_without_haraka>(text);
}
Text convert_to_ar_eng_without_haraka(const Text& text) {
    return convert<ar_eng_without_haraka>(text);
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
