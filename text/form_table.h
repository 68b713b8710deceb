// The contextual form table, as data: for each context, per letter, an ordered list of
// rows (condition, result). The first row whose condition holds gives the code.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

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

// Every list is for a code between hamza and yeh.
constexpr int first_listed_code = 0x0621;
constexpr int last_listed_code = 0x064A;
constexpr int listed_code_count = last_listed_code - first_listed_code + 1;

struct FormRows {
    const FormRow* rows;
    std::size_t count;
};

namespace form_table {

using W = When;

// Only used when prev is not an isolated letter.
inline constexpr FormRow word_end_rows[] = {
    {0x0621, W::prev_is_newline, unchanged},  // hamza
    {0x0621, W::always, 0xFE8A},
    {0x0622, W::after_lam, 0x007F},  // alef with madda above
    {0x0622, W::prev_is_separator, unchanged},
    {0x0622, W::prev_is_newline, unchanged},
    {0x0622, W::always, 0xFE82},
    {0x0623, W::after_lam, 0x007F},  // alef with hamza above
    {0x0623, W::prev_is_separator, unchanged},
    {0x0623, W::prev_is_newline, unchanged},
    {0x0623, W::always, 0xFE84},
    {0x0624, W::always, unchanged},  // waw with hamza above
    {0x0625, W::after_lam, 0x007F},  // alef with hamza below
    {0x0625, W::prev_is_separator, unchanged},
    {0x0625, W::prev_is_newline, unchanged},
    {0x0625, W::always, 0xFE88},
    {0x0626, W::prev_is_separator, unchanged},  // yeh with hamza above
    {0x0626, W::prev_is_haraka_on_isolated, unchanged},
    {0x0626, W::prev_is_newline, unchanged},
    {0x0626, W::always, 0xFE8A},
    {0x0627, W::after_lam, 0x007F},  // alef
    {0x0627, W::prev_is_separator, unchanged},
    {0x0627, W::prev_is_newline, unchanged},
    {0x0627, W::always, 0xFE8E},
    {0x0629, W::prev_is_haraka_on_isolated, unchanged},  // teh marbuta
    {0x0629, W::prev_is_newline, unchanged},
    {0x0629, W::always, 0xFE94},
    {0x062C, W::prev_is_separator, unchanged},  // jeem
    {0x062C, W::prev_is_haraka_on_isolated, unchanged},
    {0x062C, W::prev_is_newline, unchanged},
    {0x062C, W::always, 0xFE9E},
    {0x062D, W::prev_is_separator, unchanged},  // hah
    {0x062D, W::prev_is_haraka_on_isolated, unchanged},
    {0x062D, W::prev_is_newline, unchanged},
    {0x062D, W::always, 0xFEA2},
    {0x062E, W::prev_is_separator, unchanged},  // khah
    {0x062E, W::prev_is_haraka_on_isolated, unchanged},
    {0x062E, W::prev_is_newline, unchanged},
    {0x062E, W::always, 0xFEA6},
    {0x0639, W::prev_is_separator, unchanged},  // ain
    {0x0639, W::prev_is_haraka_on_isolated, unchanged},
    {0x0639, W::prev_is_newline, unchanged},
    {0x0639, W::always, 0xFECA},
    {0x063A, W::prev_is_separator, unchanged},  // ghain
    {0x063A, W::prev_is_haraka_on_isolated, unchanged},
    {0x063A, W::prev_is_newline, unchanged},
    {0x063A, W::always, 0xFECE},
    {0x0647, W::prev_is_haraka_on_isolated, unchanged},  // heh
    {0x0647, W::prev_is_newline, unchanged},
    {0x0647, W::always, 0xFEEA},
    {0x0649, W::prev_is_separator, unchanged},  // alef maksura
    {0x0649, W::prev_is_haraka_on_isolated, unchanged},
    {0x0649, W::prev_is_newline, unchanged},
    {0x0649, W::always, 0xFEF0},
    {0x064A, W::prev_is_separator, unchanged},  // yeh
    {0x064A, W::prev_is_haraka_on_isolated, unchanged},
    {0x064A, W::prev_is_newline, unchanged},
    {0x064A, W::always, 0xFEF2},
};

inline constexpr FormRow word_start_rows[] = {
    {0x0621, W::always, 0x0623},               // hamza, drawn on an alef seat
    {0x0626, W::always, 0xFE8B},               // yeh with hamza above
    {0x0628, W::always, 0xFE91},               // beh
    {0x062A, W::always, 0xFE97},               // teh
    {0x062B, W::always, 0xFE9B},               // theh
    {0x062C, W::next_is_boundary, unchanged},  // jeem
    {0x062C, W::always, 0xFE9F},
    {0x062D, W::always, 0xFEA3},        // hah
    {0x062E, W::always, 0xFEA7},        // khah
    {0x0633, W::always, 0xFEB3},        // seen
    {0x0634, W::always, 0xFEB7},        // sheen
    {0x0635, W::always, 0xFEBB},        // sad
    {0x0636, W::always, 0xFEBF},        // dad
    {0x0639, W::always, 0xFECB},        // ain
    {0x063A, W::always, 0xFECF},        // ghain
    {0x0641, W::always, 0xFED3},        // feh
    {0x0642, W::always, 0xFED7},        // qaf
    {0x0643, W::always, 0xFEDB},        // kaf
    {0x0644, W::alef_follows, 0xFEFB},  // lam
    {0x0644, W::alef_hamza_above_follows, 0xFEF7},
    {0x0644, W::alef_hamza_below_follows, 0xFEF9},
    {0x0644, W::alef_madda_follows, 0xFEF5},
    {0x0644, W::always, 0xFEDF},
    {0x0645, W::always, 0xFEE3},  // meem
    {0x0646, W::always, 0xFEE7},  // noon
    {0x0647, W::always, 0xFEEB},  // heh
    // Alef maksura: Presentation Forms-B has no initial form of it, so it stands
    // as itself, the same shape as its isolated form.
    {0x0649, W::always, unchanged},
    {0x064A, W::always, 0xFEF3},  // yeh
};

inline constexpr FormRow mid_word_rows[] = {
    {0x0621, W::always, 0xFE8C},     // hamza, drawn on a yeh seat
    {0x0622, W::after_lam, 0x007F},  // alef with madda above
    {0x0622, W::prev_is_same_letter, unchanged},
    {0x0622, W::prev_is_isolated, unchanged},
    {0x0622, W::always, 0xFE82},
    {0x0623, W::after_lam, 0x007F},  // alef with hamza above
    {0x0623, W::prev_is_same_letter, unchanged},
    {0x0623, W::prev_is_isolated, unchanged},
    {0x0623, W::always, 0xFE84},
    {0x0625, W::after_lam, 0x007F},  // alef with hamza below
    {0x0625, W::prev_is_same_letter, unchanged},
    {0x0625, W::prev_is_isolated, unchanged},
    {0x0625, W::always, 0xFE88},
    {0x0626, W::next_is_separator_and_prev_is_isolated, 0xFE89},  // yeh with hamza above
    {0x0626, W::next_is_separator, 0xFE8A},
    {0x0626, W::always, 0xFE8C},
    {0x0627, W::after_lam, 0x007F},  // alef
    {0x0627, W::prev_is_same_letter, unchanged},
    {0x0627, W::prev_is_isolated, unchanged},
    {0x0627, W::always, 0xFE8E},
    {0x0628, W::next_is_separator, 0xFE8F},  // beh
    {0x0628, W::always, 0xFE92},
    {0x0629, W::prev_is_isolated, unchanged},  // teh marbuta
    {0x0629, W::always, 0xFE94},
    {0x062A, W::next_is_separator_and_prev_is_isolated, unchanged},  // teh
    {0x062A, W::next_is_separator, 0xFE95},
    {0x062A, W::always, 0xFE98},
    {0x062B, W::next_is_separator_and_prev_is_isolated, unchanged},  // theh
    {0x062B, W::next_is_separator, 0xFE99},
    {0x062B, W::always, 0xFE9C},
    {0x062C, W::next_is_separator_and_prev_is_isolated, unchanged},  // jeem
    {0x062C, W::next_is_separator, 0xFE9E},
    {0x062C, W::always, 0xFEA0},
    {0x062D, W::next_is_separator_and_prev_is_isolated, unchanged},  // hah
    {0x062D, W::next_is_separator, 0xFEA2},
    {0x062D, W::always, 0xFEA4},
    {0x062E, W::next_is_separator_and_prev_is_isolated, unchanged},  // khah
    {0x062E, W::next_is_separator, 0xFEA6},
    {0x062E, W::always, 0xFEA8},
    {0x0633, W::next_is_separator, unchanged},  // seen
    {0x0633, W::always, 0xFEB4},
    {0x0634, W::next_is_separator, unchanged},  // sheen
    {0x0634, W::always, 0xFEB8},
    {0x0635, W::next_is_separator, unchanged},  // sad
    {0x0635, W::always, 0xFEBC},
    {0x0636, W::next_is_separator, 0xFEBD},  // dad
    {0x0636, W::always, 0xFEC0},
    {0x0639, W::next_is_separator_and_prev_is_isolated, 0xFEC9},  // ain
    {0x0639, W::next_is_separator, 0xFECA},
    {0x0639, W::prev_is_isolated_through_harakat, 0xFECB},
    {0x0639, W::always, 0xFECC},
    {0x063A, W::next_is_separator_and_prev_is_isolated, 0xFECD},  // ghain
    {0x063A, W::next_is_separator, 0xFECE},
    {0x063A, W::prev_is_isolated_through_harakat, 0xFECF},
    {0x063A, W::always, 0xFED0},
    {0x0641, W::next_is_separator, 0xFED1},  // feh
    {0x0641, W::always, 0xFED4},
    {0x0642, W::next_is_separator, 0xFED5},  // qaf
    {0x0642, W::always, 0xFED8},
    {0x0643, W::next_is_separator, unchanged},  // kaf
    {0x0643, W::always, 0xFEDC},
    {0x0644, W::alef_follows_and_prev_is_isolated, 0xFEFB},  // lam
    {0x0644, W::alef_follows, 0xFEFC},
    {0x0644, W::alef_hamza_above_follows_and_prev_is_isolated, 0xFEF7},
    {0x0644, W::alef_hamza_above_follows, 0xFEF8},
    {0x0644, W::alef_hamza_below_follows_and_prev_is_isolated, 0xFEF9},
    {0x0644, W::alef_hamza_below_follows, 0xFEFA},  // the final form of the ligature
    {0x0644, W::alef_madda_follows_and_prev_is_isolated, 0xFEF5},
    {0x0644, W::alef_madda_follows, 0xFEF6},  // the final form of the ligature
    {0x0644, W::next_is_separator, 0xFEDE},
    {0x0644, W::always, 0xFEE0},
    {0x0645, W::next_is_separator, 0xFEE2},  // meem
    {0x0645, W::always, 0xFEE4},
    {0x0646, W::next_is_separator, 0xFEE6},  // noon
    {0x0646, W::always, 0xFEE8},
    {0x0647, W::next_is_separator_and_prev_is_isolated, 0xFEE9},  // heh
    {0x0647, W::next_is_separator, 0xFEEA},
    {0x0647, W::prev_is_isolated_through_harakat, 0xFEEB},
    {0x0647, W::always, 0xFEEC},
    // Alef maksura: Presentation Forms-B has no medial form of it; its final form
    // joins it to the letter before, as the other letters of the context join.
    {0x0649, W::always, 0xFEF0},
    {0x064A, W::next_is_separator_and_prev_is_isolated, unchanged},  // yeh
    {0x064A, W::next_is_separator, 0xFEF2},
    {0x064A, W::always, 0xFEF4},
};

// The lists need the rows of one code next to each other, every list ends with
// an unconditional row, and every code lies between the first and last listed.
template <std::size_t N>
constexpr bool lists_are_well_formed(const FormRow (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].code < first_listed_code || rows[i].code > last_listed_code) {
            return false;
        }
        const bool last_of_list = i + 1 == N || rows[i + 1].code != rows[i].code;
        if (last_of_list && rows[i].when != When::always) {
            return false;
        }
        for (std::size_t k = 0; k + 1 < i; ++k) {
            if (rows[k].code == rows[i].code && rows[i - 1].code != rows[i].code) {
                return false;
            }
        }
    }
    return true;
}
static_assert(lists_are_well_formed(word_end_rows) && lists_are_well_formed(word_start_rows) &&
              lists_are_well_formed(mid_word_rows));

template <std::size_t N>
constexpr std::array<FormRows, listed_code_count> lists_of(const FormRow (&rows)[N]) {
    std::array<FormRows, listed_code_count> lists{};
    for (std::size_t i = 0; i < N; ++i) {
        FormRows& list = lists[static_cast<std::size_t>(rows[i].code - first_listed_code)];
        if (list.count == 0) {
            list.rows = rows + i;
        }
        ++list.count;
    }
    return lists;
}

// The list of each listed code in each context, indexed by context (in the
// order of FormContext) and by code from first_listed_code.
inline constexpr std::array<std::array<FormRows, listed_code_count>, 3> lists = {
    lists_of(word_end_rows), lists_of(word_start_rows), lists_of(mid_word_rows)};

}  // namespace form_table

// The rows of CODE in one context, in order; none when the code has no list there.
constexpr FormRows form_rows_of(FormContext context, int code) {
    if (code < first_listed_code || code > last_listed_code) {
        return {nullptr, 0};
    }
    return form_table::lists[static_cast<std::size_t>(context)]
                            [static_cast<std::size_t>(code - first_listed_code)];
}

// Every row of one context, grouped by code, each group in its order.
constexpr FormRows form_rows(FormContext context) {
    switch (context) {
        case FormContext::word_end:
            return {form_table::word_end_rows, std::size(form_table::word_end_rows)};
        case FormContext::word_start:
            return {form_table::word_start_rows, std::size(form_table::word_start_rows)};
        case FormContext::mid_word:
            break;
    }
    return {form_table::mid_word_rows, std::size(form_table::mid_word_rows)};
}

}  // namespace rafilon
