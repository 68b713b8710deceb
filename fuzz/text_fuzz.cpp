// Feeds arbitrary bytes to the four conversions and to line breaking, and checks
// what always holds. The first byte picks the line budget (1 to 40); the rest is
// read as UTF-8, each undecodable byte giving U+FFFD.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "text/display_string.h"
#include "text/form_table.h"
#include "text/letter_classes.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Marks per code: bit 1 for the codes a conversion makes itself, bit 2 for the
// codes of the current input. A table rather than comparisons, which the fuzzer
// would otherwise trace. UTF-8 decoding gives codes below 0x200000.
constexpr std::size_t code_limit = 0x200000;
constexpr std::uint8_t own_code = 1;
constexpr std::uint8_t input_code = 2;

std::vector<std::uint8_t>& code_marks() {
    static std::vector<std::uint8_t> marks = [] {
        std::vector<std::uint8_t> made(code_limit, 0);
        // The sentinel, the absorbed alef, the mark of a character of no class,
        // the exchanged brackets, and every form of the table.
        for (int c : {edge_sentinel, absorbed_alef, no_class_mark, int{'('}, int{')'}}) {
            made[static_cast<std::size_t>(c)] = own_code;
        }
        for (FormContext context :
             {FormContext::word_end, FormContext::word_start, FormContext::mid_word}) {
            const FormRows rows = form_rows(context);
            for (std::size_t i = 0; i < rows.count; ++i) {
                if (rows.rows[i].result != unchanged) {
                    made[rows.rows[i].result] = own_code;
                }
            }
        }
        return made;
    }();
    return marks;
}

void mark_input(const Text& text, bool on) {
    for (char32_t c : text) {
        auto& mark = code_marks()[c];
        mark = static_cast<std::uint8_t>(on ? mark | input_code : mark & ~input_code);
    }
}

void check_display_string(const Text& display) {
    if (display.size() < 2 || display.front() != U'\u06E6' || display.back() != U'\u06E6') {
        fail("a display string starts and ends with U+06E6");
    }
    for (char32_t c : display) {
        if (c >= code_limit || code_marks()[c] == 0) {
            fail("every code comes from the input, the form table or the conversion");
        }
    }
}

Text without_newlines(const Text& text) {
    Text kept;
    for (char32_t c : text) {
        if (c != U'\n') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace
}  // namespace rafilon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rafilon;
    if (size == 0) {
        return 0;
    }
    const double budget = data[0] % 40 + 1;
    const Text text = from_utf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    mark_input(text, true);

    for (auto convert : {convert_to_ar_eng, convert_to_ar, convert_to_ar_without_haraka,
                         convert_to_ar_eng_without_haraka}) {
        check_display_string(convert(text));
    }

    const Text broken = break_arabic_text(text, budget);
    if (without_newlines(broken) != without_newlines(text)) {
        fail("breaking only inserts newlines");
    }
    std::size_t newlines = 0;
    for (char32_t c : broken) {
        newlines += c == U'\n';
    }
    const TextArray lines = get_arabic_text_lines(text, budget);
    if (lines.size() != newlines + 1) {
        fail("the line array has one element more than the newlines of the broken text");
    }
    for (const Text& line : lines) {
        check_display_string(line);
    }
    mark_input(text, false);
    return 0;
}
