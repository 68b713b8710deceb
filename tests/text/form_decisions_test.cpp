#include "text/form_decisions.h"

#include <gtest/gtest.h>

#include <vector>

namespace rafilon {
namespace {

// The forms worked out ahead must be what the form selection gives, for every
// listed letter between any two neighbours that are no harakat.
TEST(FormDecisions, AgreeWithTheFormSelectionForEveryNeighbourPair) {
    std::vector<int> neighbours;
    for (int c = 0; c < 128; ++c) {
        neighbours.push_back(c);
    }
    for (int c = 0x600; c < 0x700; ++c) {
        neighbours.push_back(c);
    }
    neighbours.insert(neighbours.end(), {164, 250, 0xFE70, 0xFE7F});
    for (bool check_haraka : {true, false}) {
        for (int code = first_listed_code; code <= last_listed_code; ++code) {
            for (int prev : neighbours) {
                for (int next : neighbours) {
                    const int decided = decided_form(code, prev, next, check_haraka);
                    if (decided < 0) {
                        EXPECT_TRUE(is_haraka(prev, check_haraka) || is_haraka(next, check_haraka));
                        continue;
                    }
                    const int wide = check_haraka ? 0x628 : absent_code;
                    ASSERT_EQ(decided, arabic_letter_get_pos(8, check_haraka, code, next, wide,
                                                             wide, prev, wide, wide, 100))
                        << std::hex << "code " << code << " prev " << prev << " next " << next
                        << " harakat " << check_haraka;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rafilon
