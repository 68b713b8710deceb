// The forms of the listed letters worked out ahead, at compile time, by
// arabic_letter_get_pos itself, for every kind of neighbour: the conversion
// looks a slot's form up here instead of walking the rows. A kind is a set of
// codes that every condition of the form table treats alike. Only the slots of a
// conversion's buffer qualify (both ends hold the edge sentinel, so the position
// tests agree with the neighbour tests), and when next or prev is a haraka the
// wider neighbours decide: the table then says to ask the form selection.
//
// The table is padded so that a look-up takes no branch: every code that a
// conversion writes to a slot has a row (the codes without a list share one that
// keeps them), and harakat are a kind of their own on either side.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/letter_forms.h"

namespace rafilon {
namespace form_decisions {

enum PrevKind : std::uint8_t {
    prev_other,              // joining letters, tatweel, the Arabic comma, 164 ...
    prev_isolated_boundary,  // space, punctuation, digits, the edge sentinel
    prev_isolated_letter,    // dal, thal, reh, zain, waw, alef ... (and Latin letters)
    prev_separator,          // 0, 250
    prev_newline,
    prev_lam,
    prev_alef_madda,        // U+0622, neither isolated nor a boundary, but a "same letter"
    prev_alef_hamza_below,  // U+0625, likewise
    prev_haraka,
    prev_kinds,
};
enum NextKind : std::uint8_t {
    next_other,
    next_word_end,  // space, newline, punctuation, digits, the edge sentinel
    next_separator,
    next_alef,
    next_alef_hamza_above,
    next_alef_hamza_below,
    next_alef_madda,
    next_haraka,
    next_kinds,
};

constexpr PrevKind prev_kind_of(int c, bool check_haraka) {
    if (is_haraka(c, check_haraka)) {
        return prev_haraka;
    }
    switch (c) {
        case '\n':
            return prev_newline;
        case 0x0644:
            return prev_lam;
        case 0x0622:
            return prev_alef_madda;
        case 0x0625:
            return prev_alef_hamza_below;
        default:
            break;
    }
    if (is_separator(c)) {
        return prev_separator;
    }
    if (is_isolated_letter(c)) {
        return is_mainatin_ord(c) ? prev_isolated_boundary : prev_isolated_letter;
    }
    return prev_other;
}

constexpr NextKind next_kind_of(int c, bool check_haraka) {
    if (is_haraka(c, check_haraka)) {
        return next_haraka;
    }
    switch (c) {
        case 0x0627:
            return next_alef;
        case 0x0623:
            return next_alef_hamza_above;
        case 0x0625:
            return next_alef_hamza_below;
        case 0x0622:
            return next_alef_madda;
        default:
            break;
    }
    if (c == ' ' || c == '\n' || c == edge_sentinel || is_spatial_ord(c) || is_number_ord(c)) {
        return next_word_end;
    }
    return is_separator(c) ? next_separator : next_other;
}

// One code of each kind but the harakat.
constexpr int prev_of_kind[prev_haraka] = {0x0628, ' ', 0x062F, 0, '\n', 0x0644, 0x0622, 0x0625};
constexpr int next_of_kind[next_haraka] = {0x0628, ' ', 0, 0x0627, 0x0623, 0x0625, 0x0622};

// Every code that a conversion writes to a slot is below U+0700, or a haraka of
// U+FE70 to U+FE7F with the harakat flag on; those harakat fold onto U+0700.
constexpr std::size_t slot_code_rows = 0x701;
constexpr std::size_t fold(unsigned slot_code) {
    return slot_code < 0x700 ? slot_code : 0x700;
}
constexpr int unfold(std::size_t row) {
    return row < 0x700 ? static_cast<int>(row) : 0xFE70;
}

// A decision is stored as the XOR of the form with the slot's code, so that 0
// keeps the code and a code without a list needs no row of its own. When the
// wider neighbours decide, the form it gives is ask_the_form_selection: the run
// marker, which is no letter's form, so that the conversion finds a Latin slot
// and a slot to ask about by one test.
constexpr unsigned ask_the_form_selection = run_marker;
constexpr std::size_t kind_pairs = std::size_t{prev_kinds} * next_kinds;
constexpr std::size_t decision_count = (listed_code_count + 1) * kind_pairs;

// A slot's decision is at letter[fold(code)] + prev[fold(prev)] + next[fold(next)],
// the last two by the harakat flag.
struct Decisions {
    std::array<std::uint16_t, slot_code_rows> letter{};
    std::array<std::array<std::uint8_t, slot_code_rows>, 2> prev{};
    std::array<std::array<std::uint8_t, slot_code_rows>, 2> next{};
    std::array<std::uint16_t, decision_count> forms{};
};

constexpr Decisions make_decisions() {
    Decisions d;
    for (std::size_t row = 0; row < slot_code_rows; ++row) {
        const int code = unfold(row);
        if (code >= first_listed_code && code <= last_listed_code) {
            d.letter[row] =
                static_cast<std::uint16_t>((code - first_listed_code + 1) * int{kind_pairs});
        }
        for (bool check_haraka : {false, true}) {
            d.prev[check_haraka][row] = static_cast<std::uint8_t>(
                std::size_t{prev_kind_of(code, check_haraka)} * next_kinds);
            d.next[check_haraka][row] = next_kind_of(code, check_haraka);
        }
    }
    // Row 0, for the codes without a list, keeps every code.
    for (int code = first_listed_code; code <= last_listed_code; ++code) {
        const std::size_t row = static_cast<std::size_t>(code - first_listed_code + 1) * kind_pairs;
        for (std::size_t p = 0; p < prev_kinds; ++p) {
            for (std::size_t n = 0; n < next_kinds; ++n) {
                std::uint16_t& decision = d.forms[row + p * next_kinds + n];
                if (p == prev_haraka || n == next_haraka) {
                    decision = static_cast<std::uint16_t>(ask_the_form_selection ^ code);
                    continue;
                }
                // A slot in the middle of a long buffer, so that only the
                // neighbours decide.
                const int form =
                    arabic_letter_get_pos(8, true, code, next_of_kind[n], 0x0628, 0x0628,
                                          prev_of_kind[p], 0x0628, 0x0628, 100);
                decision = static_cast<std::uint16_t>(form ^ code);
            }
        }
    }
    return d;
}
inline constexpr Decisions decisions = make_decisions();

// No decision of a listed letter between neighbours that are no harakat reads
// as asking.
constexpr bool no_form_reads_as_asking() {
    for (std::size_t i = kind_pairs; i < decision_count; ++i) {
        const std::size_t kinds = i % kind_pairs;
        const bool beside_a_haraka =
            kinds / next_kinds == prev_haraka || kinds % next_kinds == next_haraka;
        const auto code = static_cast<unsigned>(first_listed_code) + i / kind_pairs - 1;
        if (!beside_a_haraka && (decisions.forms[i] ^ code) == ask_the_form_selection) {
            return false;
        }
    }
    return true;
}
static_assert(no_form_reads_as_asking());

}  // namespace form_decisions

}  // namespace rafilon
