// The forms of the listed letters worked out ahead, at compile time, by
// arabic_letter_get_pos itself, for every kind of neighbour: the conversion
// looks a slot's form up here instead of walking the rows, which makes it
// several times faster. A kind is a set of codes that every condition of the
// form table treats alike. Only the slots of a conversion's buffer qualify
// (both ends hold the edge sentinel, so the position tests agree with the
// neighbour tests), and only when neither next nor prev is a haraka: then the
// wider neighbours play no part.
#pragma once

#include <array>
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
    prev_kinds,
    prev_haraka = prev_kinds,
};
enum NextKind : std::uint8_t {
    next_other,
    next_word_end,  // space, newline, punctuation, digits, the edge sentinel
    next_separator,
    next_alef,
    next_alef_hamza_above,
    next_alef_hamza_below,
    next_alef_madda,
    next_kinds,
    next_haraka = next_kinds,
};

constexpr PrevKind prev_kind_of(int c) {
    if (is_haraka(c, true)) {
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

constexpr NextKind next_kind_of(int c) {
    if (is_haraka(c, true)) {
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

// One code of each kind.
constexpr int prev_of_kind[prev_kinds] = {0x0628, ' ', 0x062F, 0, '\n', 0x0644, 0x0622, 0x0625};
constexpr int next_of_kind[next_kinds] = {0x0628, ' ', 0, 0x0627, 0x0623, 0x0625, 0x0622};

// The kinds of every code below U+0700; the codes above it that reach a code
// buffer are harakat.
constexpr int kind_table_size = 0x700;
struct Kinds {
    std::array<PrevKind, kind_table_size> prev{};
    std::array<NextKind, kind_table_size> next{};
};
constexpr Kinds make_kinds() {
    Kinds kinds;
    for (int c = 0; c < kind_table_size; ++c) {
        kinds.prev[static_cast<std::size_t>(c)] = prev_kind_of(c);
        kinds.next[static_cast<std::size_t>(c)] = next_kind_of(c);
    }
    return kinds;
}
inline constexpr Kinds kinds = make_kinds();

// Indexed by code from first_listed_code, prev kind and next kind. A slot in the
// middle of a long buffer, so that only the neighbours decide.
using Decisions =
    std::array<std::array<std::array<std::uint16_t, next_kinds>, prev_kinds>, listed_code_count>;
constexpr Decisions make_decisions() {
    Decisions decisions{};
    for (int code = first_listed_code; code <= last_listed_code; ++code) {
        for (int p = 0; p < prev_kinds; ++p) {
            for (int n = 0; n < next_kinds; ++n) {
                decisions[static_cast<std::size_t>(code - first_listed_code)]
                         [static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] =
                             static_cast<std::uint16_t>(arabic_letter_get_pos(
                                 8, true, code, next_of_kind[n], 0x0628, 0x0628, prev_of_kind[p],
                                 0x0628, 0x0628, 100));
            }
        }
    }
    return decisions;
}
inline constexpr Decisions decisions = make_decisions();

}  // namespace form_decisions

// The form arabic_letter_get_pos gives the listed letter CODE in a slot of a
// conversion's buffer between PREV and NEXT, or -1 when either is a haraka and
// the wider window decides.
[[gnu::always_inline]] constexpr int decided_form(int code, int prev, int next, bool check_haraka) {
    using namespace form_decisions;
    unsigned p = static_cast<unsigned>(prev) < kind_table_size
                     ? kinds.prev[static_cast<std::size_t>(prev)]
                     : prev_kind_of(prev);
    unsigned n = static_cast<unsigned>(next) < kind_table_size
                     ? kinds.next[static_cast<std::size_t>(next)]
                     : next_kind_of(next);
    if (p == prev_haraka || n == next_haraka) {
        if (check_haraka) {
            return -1;
        }
        // With the flag off a haraka is an ordinary code.
        p = p == prev_haraka ? unsigned{prev_other} : p;
        n = n == next_haraka ? unsigned{next_other} : n;
    }
    return decisions[static_cast<std::size_t>(code - first_listed_code)][p][n];
}

}  // namespace rafilon
