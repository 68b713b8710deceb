// The conversion to display strings, in one pass over the text from its end:
// the slots of the code buffer in drawing order are the characters read
// backwards between two sentinels, so each slot's form is decided as soon as
// the character after it is read. A Latin run is written whole at the slot of
// its first character in drawing order, read from the text around it.
//
// Written for speed, since every surah line goes through it: each character is
// sorted by one table look-up, and Arabic text takes one predictable path; the
// forms come from the decisions worked out ahead (text/form_decisions.h),
// indexed by what each slot carries; lines of up to short_line characters are
// written on the stack; the result is allocated once, when it is complete, or
// added to a line array's one buffer.
#include "text/display_string.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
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

// A slot of the code buffer: the code its character writes, and what the
// decisions need to know of that code, looked up with it: its row when it is
// the slot decided, its part of the index when it stands as prev and as next.
// Eight bytes, so that a look-up reads one in a single move.
struct alignas(8) Slot {
    std::uint16_t code;
    std::uint16_t decision_row;
    std::uint8_t as_prev;
    std::uint8_t as_next;
};

template <const ConversionRules& rules>
constexpr Slot slot_of(int code) {
    using namespace form_decisions;
    const std::size_t row = fold(static_cast<unsigned>(code));
    return {static_cast<std::uint16_t>(code), decisions.letter[row],
            decisions.prev[rules.check_haraka][row], decisions.next[rules.check_haraka][row]};
}

// What kind of character wrote a slot: a Latin letter (or a digit that joins
// Latin runs) writes the run marker, a space and a newline themselves, a
// character of no class 164; all others take a slot of their own.
constexpr bool is_latin(const Slot& slot) {
    return slot.code == run_marker;
}
constexpr bool takes_slot(const Slot& slot) {
    return slot.code != run_marker && slot.code != ' ' && slot.code != '\n' &&
           slot.code != no_class_mark;
}

// Codes below U+0700 have an entry each, then the sixteen of U+FE70 to U+FE7F
// (harakat, with the flag on), then one for every other code.
constexpr std::size_t haraka_entries = 0x700;
constexpr std::size_t other_entry = haraka_entries + 16;

constexpr std::size_t scan_entry_of(char32_t c) {
    if (c < haraka_entries) {
        return c;
    }
    return c - 0xFE70 < 16 ? c - 0xFE70 + haraka_entries : other_entry;
}

template <const ConversionRules& rules>
constexpr std::array<Slot, other_entry + 1> make_scan_table() {
    std::array<Slot, other_entry + 1> table{};
    for (std::size_t i = 0; i <= other_entry; ++i) {
        const int c = i < haraka_entries ? static_cast<int>(i)
                      : i < other_entry  ? static_cast<int>(0xFE70 + i - haraka_entries)
                                         : 0x10000;  // beyond every class
        int written = no_class_mark;
        if (c == ' ' || c == '\n') {
            written = c;
        } else if (is_arabic_ord(c, rules.check_haraka) || is_spatial_ord(c) ||
                   (!rules.digits_are_latin && is_number_ord(c))) {
            written = c;
            if (rules.exchange_brackets && (c == '(' || c == ')')) {
                written = c == '(' ? ')' : '(';
            }
        } else if (is_english_ord(c)) {
            written = run_marker;
        }
        table[i] = slot_of<rules>(written);
    }
    return table;
}

template <const ConversionRules& rules>
inline constexpr auto scan_table = make_scan_table<rules>();

template <const ConversionRules& rules>
const Slot& slot_of_character(char32_t c) {
    if (c < haraka_entries) {  // the path of all Arabic text
        return scan_table<rules>[c];
    }
    return scan_table<rules>[scan_entry_of(c)];
}

// The slots beyond the text: the edge sentinel at both ends of the padded text,
// and 0 outside it, where the window reads up to three slots.
template <const ConversionRules& rules>
inline constexpr Slot sentinel_slot = slot_of<rules>(edge_sentinel);
template <const ConversionRules& rules>
inline constexpr Slot outside_slot = slot_of<rules>(0);

// Slot K of TEXT padded with a sentinel at each end, K from -3 to SIZE + 4:
// slot K holds the (K+1)-th character from the end of the padded text.
template <const ConversionRules& rules>
const Slot& slot_at(const char32_t* text, std::size_t size, std::ptrdiff_t k) {
    const auto n = static_cast<std::ptrdiff_t>(size) + 2;
    if (k == 0 || k == n - 1) {
        return sentinel_slot<rules>;
    }
    if (k < 0 || k >= n) {
        return outside_slot<rules>;
    }
    return slot_of_character<rules>(text[size - static_cast<std::size_t>(k)]);
}

// The Latin run that the Latin character at P of TEXT opens, written at OUT in
// reading order; nothing when a Latin character after it (in reading order)
// opened the run it is in. A run holds the Latin characters and the spaces back
// to the character before it that takes a slot, then as many spaces as follow
// it up to the next character that takes a slot.
template <const ConversionRules& rules>
char32_t* write_latin_run(const char32_t* text, std::size_t size, std::size_t p, char32_t* out) {
    std::size_t spaces = 0;
    for (std::size_t i = p + 1; i < size; ++i) {
        const Slot& slot = slot_of_character<rules>(text[i]);
        if (is_latin(slot)) {
            return out;
        }
        if (takes_slot(slot)) {
            break;
        }
        spaces += slot.code == ' ';
    }
    std::size_t first = p;
    while (first > 0 && !takes_slot(slot_of_character<rules>(text[first - 1]))) {
        --first;
    }
    for (std::size_t i = first; i <= p; ++i) {  // a newline or 164 in a run is left out
        const Slot& slot = slot_of_character<rules>(text[i]);
        *out = text[i];
        out += is_latin(slot) || slot.code == ' ';
    }
    return std::fill_n(out, spaces, U' ');
}

// The form of slot J of TEXT, between BEFORE and AFTER, chosen by the form
// selection from the slots around it: beside a haraka, the wider neighbours decide.
template <const ConversionRules& rules>
unsigned select_form(const char32_t* text, std::size_t size, std::size_t j, const Slot& slot,
                     const Slot& before, const Slot& after) {
    const auto code_at = [&](std::ptrdiff_t offset) {
        return rules.wide_window
                   ? int{slot_at<rules>(text, size, static_cast<std::ptrdiff_t>(j) + offset).code}
                   : absent_code;
    };
    return static_cast<unsigned>(arabic_letter_get_pos(
        static_cast<int>(2 * j), true, slot.code, before.code, code_at(-2), code_at(-3), after.code,
        code_at(2), code_at(3), static_cast<int>(2 * size + 4)));
}

// Writes at OUT what slot J of TEXT gives, decided between the slot before it
// in drawing order (the next character in reading order) and the one after it;
// returns the end of what it wrote.
template <const ConversionRules& rules>
inline char32_t* decide_slot(const char32_t* text, std::size_t size, std::size_t j,
                             const Slot& before, const Slot& slot, const Slot& after,
                             char32_t* out) {
    unsigned form = form_decisions::decisions
                        .forms[std::size_t{slot.decision_row} + after.as_prev + before.as_next] ^
                    slot.code;
    // A Latin slot keeps the run marker, which also stands for asking.
    if (form == form_decisions::ask_the_form_selection) {
        if (is_latin(slot)) {
            if constexpr (rules.latin_runs) {
                return write_latin_run<rules>(text, size, size - j, out);
            }
            return out;  // left out
        }
        if constexpr (rules.check_haraka) {
            form = select_form<rules>(text, size, j, slot, before, after);
        }
    }
    *out = static_cast<char32_t>(form);
    return out + 1;
}

// Writes the display string of TEXT at OUT, which holds at most every slot and
// every character once more, and returns its end. A template on the rules, so
// that the loop carries no tests of them.
template <const ConversionRules& rules>
char32_t* convert_into(const char32_t* text, std::size_t size, char32_t* out) {
    // The sentinels have no list of forms: each end keeps its code.
    static_assert(sentinel_slot<rules>.decision_row == 0);
    *out++ = edge_sentinel;
    if (size > 0) {
        const Slot* before = &sentinel_slot<rules>;
        const Slot* slot = &slot_of_character<rules>(text[size - 1]);
        for (std::size_t j = 1; j < size; ++j) {
            const Slot& after = slot_of_character<rules>(text[size - 1 - j]);
            out = decide_slot<rules>(text, size, j, *before, *slot, after, out);
            before = slot;
            slot = &after;
        }
        out = decide_slot<rules>(text, size, size, *before, *slot, sentinel_slot<rules>, out);
    }
    *out++ = edge_sentinel;
    return out;
}

constexpr std::size_t short_line = 128;

// Calls TAKE with the display string of TEXT, written in a scratch buffer, and
// returns what it returns.
template <const ConversionRules& rules, typename Take>
auto with_display(const char32_t* text, std::size_t size, Take&& take) {
    if (size <= short_line) {
        std::array<char32_t, 2 * short_line + 2> display;
        const char32_t* const end = convert_into<rules>(text, size, display.data());
        return take(
            std::u32string_view(display.data(), static_cast<std::size_t>(end - display.data())));
    }
    std::vector<char32_t> display(2 * size + 2);
    const char32_t* const end = convert_into<rules>(text, size, display.data());
    return take(
        std::u32string_view(display.data(), static_cast<std::size_t>(end - display.data())));
}

template <const ConversionRules& rules>
Text convert(const char32_t* text, std::size_t size) {
    return with_display<rules>(text, size,
                               [](std::u32string_view display) { return Text(display); });
}

}  // namespace

Text convert_to_ar_eng(const Text& text) {
    return convert<ar_eng>(text.data(), text.size());
}
void add_piece_to_ar_eng(const char32_t* first, const char32_t* last, TextLines& lines) {
    with_display<ar_eng>(first, static_cast<std::size_t>(last - first),
                         [&](std::u32string_view display) { lines.push_back(display); });
}
Text convert_to_ar(const Text& text) {
    return convert<ar>(text.data(), text.size());
}
Text convert_to_ar_without_haraka(const Text& text) {
    return convert<ar_without_haraka>(text.data(), text.size());
}
Text convert_to_ar_eng_without_haraka(const Text& text) {
    return convert<ar_eng_without_haraka>(text.data(), text.size());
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
