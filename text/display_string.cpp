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
// written on the stack; the result is allocated once, when it is complete.
#include "text/display_string.h"

#include <algorithm>
#include <array>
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

// A slot of the code buffer: the code the scan wrote, and what the decisions
// need to know of that code, looked up with it: its row when it is the slot
// decided, its part of the index when it stands as prev and as next. Eight
// bytes, so that the scan copies one in a single move.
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

// What the scan does with a character: the slot it writes (for a Latin character,
// the run marker, which only the first of a run keeps) and what kind of
// character it is, each 0 or 1.
struct ScanEntry {
    Slot written;
    std::uint8_t takes_slot;  // Arabic class, punctuation, digits outside Latin runs
    std::uint8_t latin;       // a Latin letter, or a digit in a Latin run
    std::uint8_t space;
};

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
constexpr std::array<ScanEntry, other_entry + 1> make_scan_table() {
    std::array<ScanEntry, other_entry + 1> table{};
    for (std::size_t i = 0; i <= other_entry; ++i) {
        const int c = i < haraka_entries ? static_cast<int>(i)
                      : i < other_entry  ? static_cast<int>(0xFE70 + i - haraka_entries)
                                         : 0x10000;  // beyond every class
        ScanEntry& e = table[i];
        int written = no_class_mark;
        if (c == ' ' || c == '\n') {
            written = c;
            e.space = c == ' ';
        } else if (is_arabic_ord(c, rules.check_haraka) || is_spatial_ord(c) ||
                   (!rules.digits_are_latin && is_number_ord(c))) {
            e.takes_slot = 1;
            written = c;
            if (rules.exchange_brackets && (c == '(' || c == ')')) {
                written = c == '(' ? ')' : '(';
            }
        } else if (is_english_ord(c)) {
            written = run_marker;
            e.latin = 1;
        }
        e.written = slot_of<rules>(written);
    }
    return table;
}

template <const ConversionRules& rules>
inline constexpr auto scan_table = make_scan_table<rules>();

// The entries of the slots beyond the text: the edge sentinel at both ends of
// the padded text, and 0 outside it, where the window reads up to three slots.
template <const ConversionRules& rules>
inline constexpr ScanEntry sentinel_entry{slot_of<rules>(edge_sentinel), 1, 0, 0};
template <const ConversionRules& rules>
inline constexpr ScanEntry outside_entry{slot_of<rules>(0), 0, 0, 0};

template <const ConversionRules& rules>
const ScanEntry& entry_of(char32_t c) {
    return scan_table<rules>[scan_entry_of(c)];
}

// The entry of slot K of TEXT padded with a sentinel at each end, K from -3 to
// SIZE + 4: slot K holds the (K+1)-th character from the end of the padded text.
template <const ConversionRules& rules>
const ScanEntry& slot_entry(const char32_t* text, std::size_t size, std::ptrdiff_t k) {
    const auto n = static_cast<std::ptrdiff_t>(size) + 2;
    if (k == 0 || k == n - 1) {
        return sentinel_entry<rules>;
    }
    if (k < 0 || k >= n) {
        return outside_entry<rules>;
    }
    return entry_of<rules>(text[size - static_cast<std::size_t>(k)]);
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
        const ScanEntry& e = entry_of<rules>(text[i]);
        if (e.latin) {
            return out;
        }
        if (e.takes_slot) {
            break;
        }
        spaces += e.space;
    }
    std::size_t first = p;
    while (first > 0 && !entry_of<rules>(text[first - 1]).takes_slot) {
        --first;
    }
    for (std::size_t i = first; i <= p; ++i) {  // a newline or 164 in a run is left out
        const ScanEntry& e = entry_of<rules>(text[i]);
        *out = text[i];
        out += e.latin | e.space;
    }
    return std::fill_n(out, spaces, U' ');
}

// The form of slot J of TEXT, between BEFORE and AFTER, chosen by the form
// selection from the slots around it: beside a haraka, the wider neighbours decide.
template <const ConversionRules& rules>
unsigned select_form(const char32_t* text, std::size_t size, std::size_t j, unsigned code,
                     const ScanEntry& before, const ScanEntry& after) {
    const auto code_at = [&](std::ptrdiff_t offset) {
        return rules.wide_window
                   ? int{slot_entry<rules>(text, size, static_cast<std::ptrdiff_t>(j) + offset)
                             .written.code}
                   : absent_code;
    };
    return static_cast<unsigned>(arabic_letter_get_pos(
        static_cast<int>(2 * j), true, static_cast<int>(code), before.written.code, code_at(-2),
        code_at(-3), after.written.code, code_at(2), code_at(3), static_cast<int>(2 * size + 4)));
}

// Writes the display string of TEXT at OUT, which holds at most every slot and
// every character once more, and returns its end. A template on the rules, so
// that the loop carries no tests of them.
template <const ConversionRules& rules>
char32_t* convert_into(const char32_t* text, std::size_t size, char32_t* out) {
    // Slot J is decided between the slot before it in drawing order (the next
    // character in reading order) and the one after it, read as J moves on.
    const ScanEntry* before = &outside_entry<rules>;
    const ScanEntry* slot = &sentinel_entry<rules>;
    for (std::size_t j = 0; j < size + 2; ++j) {
        const ScanEntry& after = j < size    ? entry_of<rules>(text[size - 1 - j])
                                 : j == size ? sentinel_entry<rules>
                                             : outside_entry<rules>;
        const unsigned code = slot->written.code;
        if (code == run_marker) {
            if constexpr (rules.latin_runs) {
                out = write_latin_run<rules>(text, size, size - j, out);
            }
        } else {
            const unsigned decision =
                form_decisions::decisions.forms[std::size_t{slot->written.decision_row} +
                                                after.written.as_prev + before->written.as_next];
            unsigned form = decision ^ code;
            if (rules.check_haraka && decision == form_decisions::ask_the_form_selection) {
                form = select_form<rules>(text, size, j, code, *before, after);
            }
            *out++ = static_cast<char32_t>(form);  // no code but a Latin one writes 0
        }
        before = slot;
        slot = &after;
    }
    return out;
}

constexpr std::size_t short_line = 128;

template <const ConversionRules& rules>
Text convert(const char32_t* text, std::size_t size) {
    if (size <= short_line) {
        std::array<char32_t, 2 * short_line + 2> display;
        return Text(display.data(), convert_into<rules>(text, size, display.data()));
    }
    std::vector<char32_t> display(2 * size + 2);
    return Text(display.data(), convert_into<rules>(text, size, display.data()));
}

}  // namespace

Text convert_to_ar_eng(const Text& text) {
    return convert<ar_eng>(text.data(), text.size());
}
Text convert_piece_to_ar_eng(const char32_t* first, const char32_t* last) {
    return convert<ar_eng>(first, static_cast<std::size_t>(last - first));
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
