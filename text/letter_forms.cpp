/*
 * Picks the code one slot is drawn as, from its own code and up to three codes on either side. The
 * neighbours first settle a context (word end, word start or mid-word), the context and the code
 * select a list of rows, and the first row whose condition holds gives the result. Nothing is kept
 * between calls, so slots can be worked out in any order.
 */
#include "text/letter_forms.h"

#include "text/form_table.h"
#include "text/letter_classes.h"

namespace rafilon {
namespace {

struct Neighbours {
    bool check_haraka;
    int code, next, next1, prev, prev1, prev2;
};

// Looks past one haraka at most: with check_haraka on, prev 0x064E and prev1 0x0644 pass, but two
// harakat after the lam do not.
bool after_lam(const Neighbours& n) {
    return n.prev == 0x0644 || (is_haraka(n.prev, n.check_haraka) && n.prev1 == 0x0644);
}

bool alef_follows(const Neighbours& n, int alef) {
    return n.next == alef || (is_haraka(n.next, n.check_haraka) && n.next1 == alef);
}

// Unlike after_lam, this sees through two harakat, which is why prev2 is needed.
bool prev_is_haraka_on_isolated(const Neighbours& n) {
    if (!is_haraka(n.prev, n.check_haraka)) {
        return false;
    }
    return is_isolated_letter(n.prev1) ||
           (is_haraka(n.prev1, n.check_haraka) && is_isolated_letter(n.prev2));
}

bool holds(When when, const Neighbours& n) {
    switch (when) {
        case When::always:
            return true;
        case When::after_lam:
            return after_lam(n);
        case When::prev_is_separator:
            return is_separator(n.prev);
        case When::prev_is_newline:
            return n.prev == '\n';
        case When::prev_is_isolated:
            return is_isolated_letter(n.prev);
        case When::prev_is_isolated_through_harakat:
            return is_isolated_letter(n.prev) || prev_is_haraka_on_isolated(n);
        case When::prev_is_haraka_on_isolated:
            return prev_is_haraka_on_isolated(n);
        case When::prev_is_same_letter:
            return n.prev == n.code;
        case When::next_is_separator:
            return is_separator(n.next);
        case When::next_is_separator_and_prev_is_isolated:
            return is_separator(n.next) && is_isolated_letter(n.prev);
        case When::next_is_boundary:
            return is_mainatin_ord(n.next);
        case When::alef_follows:
            return alef_follows(n, 0x0627);
        // Only the adjacent prev is tested for isolation here, so a haraka in between makes this
        // row fail.
        case When::alef_follows_and_prev_is_isolated:
            return alef_follows(n, 0x0627) && is_isolated_letter(n.prev);
        case When::alef_hamza_above_follows:
            return alef_follows(n, 0x0623);
        case When::alef_hamza_above_follows_and_prev_is_isolated:
            return alef_follows(n, 0x0623) && is_isolated_letter(n.prev);
        case When::alef_hamza_below_follows:
            return alef_follows(n, 0x0625);
        case When::alef_hamza_below_follows_and_prev_is_isolated:
            return alef_follows(n, 0x0625) && is_isolated_letter(n.prev);
        case When::alef_madda_follows:
            return alef_follows(n, 0x0622);
        case When::alef_madda_follows_and_prev_is_isolated:
            return alef_follows(n, 0x0622) && is_isolated_letter(n.prev);
    }
    return false;
}

// Offset 2 is slot 1, next to the sentinel in slot 0, so it holds the text's last character.
bool is_word_end(int slot_offset, bool check_haraka, int next, int next1, int next2) {
    return slot_offset == 2 || next == ' ' || next == '\n' || next == edge_sentinel ||
           is_spatial_ord(next) || is_number_ord(next) ||
           chk_word_with_haraka(next, next1, next2, check_haraka);
}

}  // namespace

int arabic_letter_get_pos(int slot_offset, bool check_haraka, int code, int next, int next1,
                          int next2, int prev, int prev1, int prev2, int buffer_size) {
    FormContext context = FormContext::mid_word;
    // Word end must be tested first: a single letter between its sentinels has buffer size 6, so
    // offset 2 also equals 6 - 4 and would otherwise count as a word start.
    if (is_word_end(slot_offset, check_haraka, next, next1, next2)) {
        if (is_isolated_letter(prev)) {
            return code;
        }
        context = FormContext::word_end;
    } else if (slot_offset == buffer_size - 4 || is_mainatin_ord(prev)) {
        context = FormContext::word_start;
    }
    const FormRows list = form_rows_of(context, code);
    const Neighbours n{check_haraka, code, next, next1, prev, prev1, prev2};
    for (std::size_t i = 0; i < list.count; ++i) {
        // Row order matters, since later rows are not tried once one holds.
        if (holds(list.rows[i].when, n)) {
            const int result = list.rows[i].result;
            return result == unchanged ? code : result;
        }
    }
    return code;
}

}  // namespace rafilon
