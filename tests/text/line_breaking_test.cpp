/*
 * Checks where a text takes its newlines and what becomes of the pieces. break_arabic_text adds
 * the newlines, split_lines cuts at them, and get_arabic_text_lines gives the display string of
 * each piece. The break positions are checked on ASCII words, where they are easy to count, and
 * the match between lines and pieces on Arabic text.
 */
#include "text/line_breaking.h"

#include <gtest/gtest.h>

#include "platform/types.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {
namespace {

Text latin(const char* ascii) {
    return from_utf8(ascii);
}

struct BreakCase {
    const char* what;
    const char* text;
    double budget;
    std::vector<const char*> lines;
};

// The newline goes in before the space, so the space opens the next piece and both count towards
// later positions: in "ab cd" followed by " ef gh" the newline is character 6, counted from 1, and
// the space character 7.
const BreakCase break_cases[] = {
    {"eight two-letter words: newlines at 6, 13, 17 and 21 of the growing text",
     "ab cd ef gh ij kl mn op",
     5,
     {"ab cd", " ef gh", " ij", " kl", " mn op"}},
    {"a long word: two newlines before the same space",
     "abcdefghijkl mn",
     5,
     {"abcdefghijkl", "", " mn"}},
    {"spaces only up to the budget: one line", "ab cd", 5, {"ab cd"}},
    {"a newline in the text does not reset the threshold", "ab\ncd ef", 5, {"ab", "cd", " ef"}},
    {"the last character is never tested", "abcdefg ", 5, {"abcdefg "}},
    {"a text ending in a newline ends with an empty line", "ab\n", 5, {"ab", ""}},
    {"empty text", "", 5, {""}},
};

TEST(LineBreaking, BreaksAtSpacesBeyondTheRunningThreshold) {
    for (const auto& c : break_cases) {
        const TextLines pieces = split_lines(break_arabic_text(latin(c.text), c.budget));
        // Stops the test on a mismatch, because the loop indexes both lists with one count.
        ASSERT_EQ(pieces.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(to_utf8(pieces[i]), c.lines[i]) << c.what << ", line " << i;
        }
    }
}

TEST(LineBreaking, EachLineIsTheDisplayStringOfItsPiece) {
    const Text text = from_utf8("بسم الله الرحمن الرحيم (1) الحمد لله");
    const TextLines lines = get_arabic_text_lines(text, 10);
    const TextLines pieces = split_lines(break_arabic_text(text, 10));
    ASSERT_EQ(lines.size(), pieces.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], convert_to_ar_eng(Text(pieces[i]))) << i;
    }
    // An empty text still gives one line: the conversion writes the edge sentinel at both ends
    // with nothing between them.
    EXPECT_EQ(get_arabic_text_lines(Text{}, 25), TextLines(TextArray{Text{0x6E6, 0x6E6}}));
}

// At a budget of 1 the threshold rises as fast as the position, so the same
// space would take newlines without end: each space takes one instead.
TEST(LineBreaking, ABudgetOfOneOrLessPutsEachWordOnItsOwnLine) {
    const Text text = latin("ab cd ef");
    for (double budget : {1.0, 0.5, 0.0, -3.0}) {
        EXPECT_EQ(to_utf8(break_arabic_text(text, budget)), "ab\n cd\n ef") << budget;
    }
}

}  // namespace
}  // namespace rafilon
