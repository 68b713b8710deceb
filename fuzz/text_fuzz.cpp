// Feeds arbitrary bytes to the four conversions and to line breaking: each must
// give what the plain reference gives, and what always holds must hold. The
// first byte picks the line budget (1 to 40); at most the next max_text_bytes are
// read as UTF-8, each undecodable byte giving U+FFFD. The bound keeps each run
// short, and still lets a text outgrow the engine's fixed buffers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"
#include "text/display_string.h"
#include "text/form_table.h"
#include "text/letter_classes.h"
#include "text/line_breaking.h"
#include "text_reference/engine_variants.h"
#include "text_reference/plain_display_string.h"

namespace rafilon {
namespace {

constexpr std::size_t max_text_bytes = 160;

void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Marks per code: bit 1 for the codes a conversion makes itself, bit 2 for the
// codes of the current input, so that the check costs one look-up a code. UTF-8
// decoding gives codes below 0x200000.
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

void check_display_string(std::u32string_view display) {
    if (display.size() < 2 || display.front() != U'\u06E6' || display.back() != U'\u06E6') {
        fail("a display string starts and ends with U+06E6");
    }
    for (char32_t c : display) {
        if (c >= code_limit || code_marks()[c] == 0) {
            fail("every code comes from the input, the form table or the conversion");
        }
    }
}

// True when BROKEN is TEXT with newlines inserted, and nothing else changed.
bool only_newlines_inserted(const Text& text, const Text& broken) {
    auto t = text.begin();
    for (char32_t c : broken) {
        if (t != text.end() && c == *t) {
            ++t;
        } else if (c != U'\n') {
            return false;
        }
    }
    return t == text.end();
}

}  // namespace
}  // namespace rafilon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rafilon;
    if (size == 0) {
        return 0;
    }
    const double budget = data[0] % 40 + 1;
    const std::size_t text_bytes = std::min(size - 1, max_text_bytes);
    const Text text = from_utf8(std::string(reinterpret_cast<const char*>(data) + 1, text_bytes));
    mark_input(text, true);

    for (const plain::Variant variant : plain::all_variants) {
        const Text fast = engine_convert(text, variant);
        check_display_string(fast);
        if (fast != plain::convert(text, variant)) {
            fail("each conversion gives what the plain reference gives");
        }
    }

    const Text broken = break_arabic_text(text, budget);
    if (broken != plain::break_text(text, budget)) {
        fail("breaking gives what the plain reference gives");
    }
    if (!only_newlines_inserted(text, broken)) {
        fail("breaking only inserts newlines");
    }
    const TextLines lines = get_arabic_text_lines(text, budget);
    if (lines.size() !=
        static_cast<std::size_t>(std::count(broken.begin(), broken.end(), U'\n')) + 1) {
        fail("the line array has one element more than the newlines of the broken text");
    }
    for (std::u32string_view line : lines) {
        check_display_string(line);
    }
    mark_input(text, false);
    return 0;
}
