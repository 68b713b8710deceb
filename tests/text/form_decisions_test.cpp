#include "text/form_decisions.h"

#include <gtest/gtest.h>

#include <vector>

namespace rafilon {
namespace {

// The form of CODE between PREV and NEXT as the tables give it, which is the
// run marker where they ask the form selection.
unsigned decided_form(bool check_haraka, int code, int prev, int next) {
    using namespace form_decisions;
    const auto row = [](int c) { return fold(static_cast<unsigned>(c)); };
    const unsigned decision =
        decisions.forms[decisions.letter[row(code)] + decisions.prev[check_haraka][row(prev)] +
                        decisions.next[check_haraka][row(next)]];
    return decision ^ static_cast<unsigned>(code);
}

void expect_decisions_agree_with_the_form_selection(bool check_haraka,
                                                    const std::vector<int>& neighbours) {
    std::vector<int> codes{0, ' ', '\n', '(', '5', 164, 250, 0x620, 0x640, 0x64B, 0x6E6, 0xFE70};
    for (int c = first_listed_code; c <= last_listed_code; ++c) {
        codes.push_back(c);
    }
    const int wide = check_haraka ? 0x628 : absent_code;
    for (int code : codes) {
        for (int prev : neighbours) {
            for (int next : neighbours) {
                const unsigned form = decided_form(check_haraka, code, prev, next);
                if (code != run_marker && form == form_decisions::ask_the_form_selection) {
                    EXPECT_TRUE(check_haraka && (is_haraka(prev, true) || is_haraka(next, true)));
                    continue;
                }
                ASSERT_EQ(static_cast<int>(form),
                          arabic_letter_get_pos(8, check_haraka, code, next, wide, wide, prev, wide,
                                                wide, 100))
                    << std::hex << "code " << code << " prev " << prev << " next " << next
                    << " harakat " << check_haraka;
            }
        }
    }
}

// The forms worked out ahead must be what the form selection gives, for every
// listed letter (and some codes without a list) between any two codes that a
// conversion writes to a slot, unless one is a haraka beside a listed letter:
// that asks the form selection.
TEST(FormDecisions, AgreeWithTheFormSelectionForEveryNeighbourPair) {
    std::vector<int> neighbours;
    for (int c = 0; c < 128; ++c) {
        neighbours.push_back(c);
    }
    for (int c = 0x600; c < 0x700; ++c) {
        neighbours.push_back(c);
    }
    neighbours.insert(neighbours.end(), {164, 250});
    expect_decisions_agree_with_the_form_selection(false, neighbours);
    neighbours.insert(neighbours.end(), {0xFE70, 0xFE7F});
    expect_decisions_agree_with_the_form_selection(true, neighbours);
}

}  // namespace
}  // namespace rafilon
