// The contextual form table: for each context, per letter, an ordered list of
// rows (condition, result). The first row whose condition holds gives the code.
#pragma once

#include <cstddef>

namespace rafilon {

enum class FormContext { word_end, word_start, mid_word };

enum class When : unsigned char {
    always,
    after_lam,          // prev is lam, or a haraka on a lam
    prev_is_separator,  // prev is 0 or 250
    prev_is_newline,
    prev_is_isolated,                  // prev is an isolated letter
    prev_is_isolated_through_harakat,  // directly or behind one or two harakat
    prev_is_haraka_on_isolated,        // behind one or two harakat only
    prev_is_same_letter,
    next_is_separator,  // a Latin run follows directly
    next_is_separator_and_prev_is_isolated,
    next_is_boundary,
    alef_follows,  // directly or behind one haraka; each alef has its own pair
    alef_follows_and_prev_is_isolated,
    alef_hamza_above_follows,
    alef_hamza_above_follows_and_prev_is_isolated,
    alef_hamza_below_follows,
    alef_hamza_below_follows_and_prev_is_isolated,
    alef_madda_follows,
    alef_madda_follows_and_prev_is_isolated,
};

// RESULT 0 keeps the slot's own code.
struct FormRow {
    char16_t code;
    When when;
    char16_t result;
};

constexpr char16_t unchanged = 0;

struct FormRows {
    const FormRow* rows;
    std::size_t count;
};

// Every row of one context, grouped by code, each group in its order.
FormRows form_rows(FormContext context);
// The rows of CODE in one context, in order; none when the code has no list there.
FormRows form_rows_of(FormContext context, int code);

}  // namespace rafilon
