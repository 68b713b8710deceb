// The form selection: which code one slot of the code buffer is drawn as.
// constexpr, so that the conversion's table of forms worked out ahead
// (text/form_decisions.h) comes from this very function.
#pragma once

#include "text/form_table.h"
#include "text/letter_classes.h"

namespace rafilon {

// The absent value that the conversions without harakat pass for the wider
// neighbours: it equals no code and belongs to no class.
constexpr int absent_code = -1;

namespace form_selection {

constexpr int lam = 0x0644;

struct Window {
    bool check_haraka;
    int code, next, next1, prev, prev1, prev2;
};

constexpr bool haraka(int c, const Window& w) {
    return is_haraka(c, w.check_haraka);
}

constexpr bool prev_is_haraka_on_isolated(const Window& w) {
    return haraka(w.prev, w) &&
           (is_isolated_letter(w.prev1) || (haraka(w.prev1, w) && is_isolated_letter(w.prev2)));
}

constexpr bool alef_follows(int alef, const Window& w) {
    return w.next == alef || (haraka(w.next, w) && w.next1 == alef);
}

constexpr bool holds(When when, const Window& w) {
    switch (when) {
        case When::always:
            return true;
        case When::after_lam:
            return w.prev == lam || (haraka(w.prev, w) && w.prev1 == lam);
        case When::prev_is_separator:
            return is_separator(w.prev);
        case When::prev_is_newline:
            return w.prev == '\n';
        case When::prev_is_isolated:
            return is_isolated_letter(w.prev);
        case When::prev_is_isolated_through_harakat:
            return is_isolated_letter(w.prev) || prev_is_haraka_on_isolated(w);
        case When::prev_is_haraka_on_isolated:
            return prev_is_haraka_on_isolated(w);
        case When::prev_is_same_letter:
            return w.prev == w.code;
        case When::next_is_separator:
            return is_separator(w.next);
        case When::next_is_separator_and_prev_is_isolated:
            return is_separator(w.next) && is_isolated_letter(w.prev);
        case When::next_is_boundary:
            return is_mainatin_ord(w.next);
        case When::alef_follows:
            return alef_follows(0x0627, w);
        case When::alef_follows_and_prev_is_isolated:
            return alef_follows(0x0627, w) && is_isolated_letter(w.prev);
        case When::alef_hamza_above_follows:
            return alef_follows(0x0623, w);
        case When::alef_hamza_above_follows_and_prev_is_isolated:
            return alef_follows(0x0623, w) && is_isolated_letter(w.prev);
        case When::alef_hamza_below_follows:
            return alef_follows(0x0625, w);
        case When::alef_hamza_below_follows_and_prev_is_isolated:
            return alef_follows(0x0625, w) && is_isolated_letter(w.prev);
        case When::alef_madda_follows:
            return alef_follows(0x0622, w);
        case When::alef_madda_follows_and_prev_is_isolated:
            return alef_follows(0x0622, w) && is_isolated_letter(w.prev);
    }
    return false;
}

constexpr bool is_word_end(int slot_offset, const Window& w, int next2) {
    return slot_offset == 2 || w.next == ' ' || w.next == '\n' || w.next == edge_sentinel ||
           is_spatial_ord(w.next) || is_number_ord(w.next) ||
           chk_word_with_haraka(w.next, w.next1, next2, w.check_haraka);
}

}  // namespace form_selection

// SLOT_OFFSET and BUFFER_SIZE are in bytes, two a slot. NEXT.. are the codes
// that follow in reading order (drawn to the left), PREV.. those before it; a
// position outside the buffer reads as 0.
constexpr int arabic_letter_get_pos(int slot_offset, bool check_haraka, int code, int next,
                                    int next1, int next2, int prev, int prev1, int prev2,
                                    int buffer_size) {
    using namespace form_selection;
    const Window w{check_haraka, code, next, next1, prev, prev1, prev2};
    // The word-end context first, then the word-start context, else mid-word.
    FormContext context = FormContext::mid_word;
    if (is_word_end(slot_offset, w, next2)) {
        if (is_isolated_letter(prev)) {
            return code;
        }
        context = FormContext::word_end;
    } else if (slot_offset == buffer_size - 4 || is_mainatin_ord(prev)) {
        context = FormContext::word_start;
    }
    const FormRows list = form_rows_of(context, code);
    for (std::size_t i = 0; i < list.count; ++i) {
        if (holds(list.rows[i].when, w)) {
            const int result = list.rows[i].result;
            return result == unchanged ? code : result;
        }
    }
    return code;  // no list: every list ends with an unconditional row
}

}  // namespace rafilon
