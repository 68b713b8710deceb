/*
 * Pins the exact display codes of short sources, compared as hex lists. A table drives
 * convert_to_ar_eng; a verse line, a mixed line and two haraka cases then go through the other
 * variants to show where they part from it. In the expected lists Arabic text stands last letter
 * first between two 06E6 edge codes, while a Latin run keeps its reading order.
 */
#include "text/display_string.h"

#include <gtest/gtest.h>

#include "tests/text/hex_codes.h"

namespace rafilon {
namespace {

using testing::hex;

// `source` is in reading order and `display` is the whole result, edge codes included. Beh, seen,
// meem (0628 0633 0645) becomes 06E6 0645 FEB4 FE91 06E6: meem comes first and keeps its code,
// seen is medial, beh is initial.
struct ConversionCase {
    const char* what;
    Text source;
    const char* display;
};

// The worked examples, and the Latin-run and bracket edge cases.
const ConversionCase ar_eng_cases[] = {
    {"empty", {}, "06E6 06E6"},
    {"one letter", {0x628}, "06E6 0628 06E6"},
    {"beh seen meem", {0x628, 0x633, 0x645}, "06E6 0645 FEB4 FE91 06E6"},
    {"lam alef", {0x644, 0x627}, "06E6 007F FEFB 06E6"},
    {"Latin word between Arabic words gets two spaces a side",
     {0x645, 0x646, ' ', 'a', 'b', 'c', ' ', 0x627, 0x644, 0x649},
     "06E6 FEF0 FEE0 0627 0020 0020 0061 0062 0063 0020 0020 0646 FEE3 06E6"},
    {"bracketed number reads left to right",
     {0x643, 0x628, 0x64A, 0x631, ' ', '(', '1', '2', ')', ' ', 0x627, 0x644, 0x630, 0x64A},
     "06E6 064A 0630 FEE0 0627 0020 0028 0031 0032 0029 0020 0631 FEF4 FE92 FEDB 06E6"},
    {"Latin only", {'a', 'b', 'c'}, "06E6 0061 0062 0063 06E6"},
    {"z is a Latin letter", {'a', 'z'}, "06E6 0061 007A 06E6"},
    {"a Latin run's inner space is drawn twice",
     {'a', 'b', ' ', 'c', 'd'},
     "06E6 0061 0062 0020 0063 0064 0020 06E6"},
    {"square brackets are not exchanged",
     {0x628, '[', 0x628, ']'},
     "06E6 005D 0628 005B 0628 06E6"},
    {"accented letter and emoji have no class and end no word",
     {0x628, 0xE9, 0x1F600, 0x628},
     "06E6 0628 00A4 00A4 FE91 06E6"},
    {"presentation forms in the source have no class", {0xFE91}, "06E6 00A4 06E6"},
    {"newline inside a Latin run: run at its marker, newline in its slot",
     {'a', '\n', 'b'},
     "06E6 0061 0062 000A 06E6"},
    {"several lines come last line first", {0x628, '\n', 0x633}, "06E6 0633 000A 0628 06E6"},
    {"Arabic-Indic digits are reversed", {0x661, 0x662}, "06E6 0662 0661 06E6"},
    {"a haraka keeps its slot; lam fatha alef still forms the ligature",
     {0x644, 0x64E, 0x627},
     "06E6 007F 064E FEFB 06E6"},
};

// EXPECT rather than ASSERT, so one wrong case does not hide those after it; `what` names the case
// that failed.
TEST(ConvertToArEng, GivesTheDisplayStringOfEachCase) {
    for (const auto& c : ar_eng_cases) {
        EXPECT_EQ(hex(convert_to_ar_eng(c.source)), c.display) << c.what;
    }
}

// The verse-marker line through every variant: only convert_to_ar_eng keeps
// the digits in reading order and exchanges the brackets.
TEST(ConversionVariants, DifferInDigitsBracketsAndLatinLetters) {
    const Text verse{0x643, 0x628, 0x64A, 0x631, ' ',   '(',   '1',
                     '2',   ')',   ' ',   0x627, 0x644, 0x630, 0x64A};
    // The source holds ( 1 2 ) in that order. Plain reversal gives 0029 0032 0031 0028, where the
    // table above has 0028 0031 0032 0029 for the same verse.
    const char* reversed_digits =
        "06E6 064A 0630 FEE0 0627 0020 0029 0032 0031 0028 0020 0631 FEF4 FE92 FEDB 06E6";
    EXPECT_EQ(hex(convert_to_ar(verse)), reversed_digits);
    EXPECT_EQ(hex(convert_to_ar_without_haraka(verse)), reversed_digits);
    EXPECT_EQ(hex(convert_to_ar_eng_without_haraka(verse)), reversed_digits);

    // convert_to_ar drops the two Latin letters but keeps both spaces. The variant that keeps
    // Latin letters leaves "ab" in reading order and doubles the space on each side of it.
    const Text mixed{0x628, ' ', 'a', 'b', ' ', 0x628};
    EXPECT_EQ(hex(convert_to_ar(mixed)), "06E6 0628 0020 0020 0628 06E6");
    EXPECT_EQ(hex(convert_to_ar_eng_without_haraka(mixed)),
              "06E6 0628 0020 0020 0061 0062 0020 0020 0628 06E6");
}

// With harakat recognised, the fatha is looked past and the pair gives FEFB with 007F in the
// alef's slot, as in the table's last case. Here the fatha is a neighbour like any other, so lam
// and alef each take a form of their own.
TEST(ConversionVariants, WithoutHarakaFormNoLigatureAcrossAHaraka) {
    const Text lam_fatha_alef{0x644, 0x64E, 0x627};
    // Lam initial, the fatha as an ordinary code, alef final.
    EXPECT_EQ(hex(convert_to_ar_without_haraka(lam_fatha_alef)), "06E6 FE8E 064E FEDF 06E6");
    EXPECT_EQ(hex(convert_to_ar_eng_without_haraka(lam_fatha_alef)), "06E6 FE8E 064E FEDF 06E6");
    // U+FE70 is a haraka only with the flag on; off, it has no class.
    EXPECT_EQ(hex(convert_to_ar(Text{0x628, 0xFE70})), "06E6 FE70 0628 06E6");
    // A code of no class comes out as 00A4 but still counts as a neighbour, so beh takes its
    // initial form FE91. In the line above, the haraka is looked past to the text's edge and beh
    // keeps 0628.
    EXPECT_EQ(hex(convert_to_ar_without_haraka(Text{0x628, 0xFE70})), "06E6 00A4 FE91 06E6");
}

// Both sides go through the conversion, so this checks only the reading of the underscore and
// holds whatever the display codes are.
TEST(GetNames, ReadsUnderscoresAsSpaces) {
    EXPECT_EQ(get_names(Text{0x628, '_', 0x628}), convert_to_ar_eng(Text{0x628, ' ', 0x628}));
}

// Each element of a Text is a whole code point, so U+1F600 moves as one unit.
TEST(StringReverse, ReversesCodePoints) {
    EXPECT_EQ(string_reverse(Text{1, 2, 0x1F600}), (Text{0x1F600, 2, 1}));
}

}  // namespace
}  // namespace rafilon
