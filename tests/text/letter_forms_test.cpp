/*
 * Checks the choice of letter forms in two ways: whole words through convert_to_ar_eng, and single
 * codes through arabic_letter_get_pos with neighbours set by hand. For words, forms_of puts the
 * display string back into reading order, so a table row can be read letter by letter. For single
 * codes, three helpers fix the slot and its neighbours at a word's end, start or middle, so that
 * only the code varies.
 */
#include "text/letter_forms.h"

#include <gtest/gtest.h>

#include "tests/text/hex_codes.h"
#include "text/display_string.h"

namespace rafilon {
namespace {

using testing::hex;

// The forms convert_to_ar_eng chose for WORD, in reading order, one per letter.
std::string forms_of(const Text& word) {
    const Text display = convert_to_ar_eng(word);
    // Reads the display string backwards and leaves out the edge code at each end: 06E6 0645 FEB4
    // FE91 06E6 becomes FE91 FEB4 0645. A Latin run already stands in reading order and would be
    // turned round here, so a word in the table should hold one Latin letter at most.
    return hex(Text(display.rbegin() + 1, display.rend() - 1));
}

struct WordCase {
    const char* what;
    Text word;
    const char* forms;
};

// 007F fills the slot of an alef taken into the lam before it, so a ligature still covers two
// slots. The letter before the lam chooses the ligature: lam alef is FEFB at a word start but FEFC
// after the joining letter beh.
const WordCase word_cases[] = {
    // The worked examples.
    {"beh seen meem", {0x628, 0x633, 0x645}, "FE91 FEB4 0645"},
    {"lam alef", {0x644, 0x627}, "FEFB 007F"},
    {"alef lam alef-madda noon", {0x627, 0x644, 0x622, 0x646}, "0627 FEF5 007F 0646"},
    {"sheen yeh hamza", {0x634, 0x64A, 0x621}, "FEB7 FEF4 FE8A"},
    {"alef lam thal yeh", {0x627, 0x644, 0x630, 0x64A}, "0627 FEE0 0630 064A"},
    {"ain lam alef maksura", {0x639, 0x644, 0x649}, "FECB FEE0 FEF0"},
    {"feh ain lam", {0x641, 0x639, 0x644}, "FED3 FECC 0644"},
    // Hamza in its three contexts, and at a word end after a newline.
    {"hamza at a word start sits on an alef", {0x621, 0x628}, "0623 0628"},
    {"hamza mid-word sits on a yeh", {0x628, 0x621, 0x628}, "FE91 FE8C 0628"},
    {"hamza at a word end after a newline stays", {'\n', 0x621}, "000A 0621"},
    // After a non-joining letter: mid-word, so medial, except ain, ghain and heh.
    {"beh after dal is medial", {0x62F, 0x628, 0x645}, "062F FE92 0645"},
    {"ain after dal is initial", {0x62F, 0x639, 0x645}, "062F FECB 0645"},
    {"ain after a haraka on dal is initial", {0x62F, 0x64E, 0x639, 0x645}, "062F 064E FECB 0645"},
    {"heh after reh is initial", {0x631, 0x647, 0x645}, "0631 FEEB 0645"},
    // Lam-alef.
    {"lam alef-madda at a word start", {0x644, 0x622}, "FEF5 007F"},
    {"lam alef-hamza-above mid-word after a joining letter",
     {0x628, 0x644, 0x623},
     "FE91 FEF8 007F"},
    {"lam alef mid-word after a joining letter", {0x628, 0x644, 0x627}, "FE91 FEFC 007F"},
    {"two harakat between lam and alef: no ligature",
     {0x628, 0x644, 0x64E, 0x651, 0x627},
     "FE91 FEE0 064E 0651 FE8E"},
    // Before a Latin run (next is 0 or 250).
    {"jeem at a word start before a Latin run stays", {0x62C, 'a'}, "062C 0061"},
    {"beh at a word start before a Latin run", {0x628, 'a'}, "FE91 0061"},
    {"teh before a Latin run takes its isolated form", {0x628, 0x62A, 'a'}, "FE91 FE95 0061"},
    {"jeem before a Latin run", {0x628, 0x62C, 'a'}, "FE91 FE9E 0061"},
    {"beh before a Latin run", {0x628, 0x628, 'a'}, "FE91 FE8F 0061"},
    {"meem before a Latin run", {0x628, 0x645, 'a'}, "FE91 FEE2 0061"},
    {"seen before a Latin run", {0x628, 0x633, 'a'}, "FE91 0633 0061"},
    // The Arabic comma ends no word.
    {"lam before a comma is medial", {0x628, 0x644, 0x60C}, "FE91 FEE0 060C"},
    {"lam before a space keeps its code", {0x628, 0x644, ' '}, "FE91 0644 0020"},
    // The choices the table makes where the forms are open.
    {"lam alef-hamza-below mid-word after a joining letter: final ligature",
     {0x628, 0x644, 0x625},
     "FE91 FEFA 007F"},
    {"lam alef-madda mid-word after a joining letter: final ligature",
     {0x628, 0x644, 0x622},
     "FE91 FEF6 007F"},
    {"lam alef-hamza-below mid-word after dal: isolated ligature",
     {0x62F, 0x644, 0x625},
     "062F FEF9 007F"},
    {"alef maksura at a word start stays", {0x649, 0x628}, "0649 0628"},
    {"alef maksura mid-word takes its final form", {0x628, 0x649, 0x628}, "FE91 FEF0 0628"},
};

TEST(LetterForms, ChoosesTheFormOfEveryLetterOfEachWord) {
    for (const auto& c : word_cases) {
        EXPECT_EQ(forms_of(c.word), c.forms) << c.what;
    }
}

// A slot in each context: the text's last character, its first, and one with
// joining letters on both sides, in a buffer of ten slots.
constexpr int buffer_size = 20;
// The three following codes come first, then the three preceding ones, nearest first in both.
// Positions go up by two per slot, so 2 is the slot next to the leading edge code 1766 (0x6E6).
// The display string is reversed, which makes that slot the text's last character.
int at_word_end(int code) {
    return arabic_letter_get_pos(2, true, code, 1766, 0, 0, 0x628, 0x628, 0x628, buffer_size);
}
// Position 16 is the last slot but one of the ten. The edge code after it in the buffer comes
// before it in reading order, so here 1766 is the nearest preceding code.
int at_word_start(int code) {
    return arabic_letter_get_pos(buffer_size - 4, true, code, 0x628, 0x628, 0x628, 1766, 0, 0,
                                 buffer_size);
}
// Position 8 is away from both edges, and all six neighbours are beh, which joins on both sides.
int mid_word(int code) {
    return arabic_letter_get_pos(8, true, code, 0x628, 0x628, 0x628, 0x628, 0x628, 0x628,
                                 buffer_size);
}

TEST(LetterForms, CodesWithoutAListComeBackUnchangedInEveryContext) {
    // Besides digits, marks and codes the conversion itself writes, this holds letters whose code
    // no neighbour changes, such as dal, reh, waw and tah. A failure prints the code in decimal:
    // 0x640 shows as 1600.
    const int codes[] = {'5',   '(',   ' ',   '\n',  1766,  164,   0,     0x640, 0x64E,
                         0x60C, 0x637, 0x638, 0x62F, 0x630, 0x631, 0x632, 0x648, 0x624};
    for (int code : codes) {
        EXPECT_EQ(at_word_end(code), code) << code;
        EXPECT_EQ(at_word_start(code), code) << code;
        EXPECT_EQ(mid_word(code), code) << code;
    }
}

// A joining letter before them does not bring these thirteen to a presentation form at a word's
// end: they keep the plain code, as the last letters of many words in the table do.
TEST(LetterForms, ManyLettersKeepTheirCodeAtAWordEndAfterAJoiningLetter) {
    const int codes[] = {0x628, 0x62A, 0x62B, 0x633, 0x634, 0x635, 0x636,
                         0x641, 0x642, 0x643, 0x644, 0x645, 0x646};
    for (int code : codes) {
        EXPECT_EQ(at_word_end(code), code) << code;
    }
    // Yeh and heh differ from the letters above: in the same slot they take their final forms.
    EXPECT_EQ(at_word_end(0x64A), 0xFEF2);
    EXPECT_EQ(at_word_end(0x647), 0xFEEA);
}

TEST(LetterForms, AnAlefAfterLamIsTakenInWhereverItStands) {
    for (int alef : {0x627, 0x623, 0x625, 0x622}) {
        // The result is 127, the 007F of the word table. The lam directly before decides it, both
        // at a word's end and mid-word.
        EXPECT_EQ(arabic_letter_get_pos(2, true, alef, 1766, 0, 0, 0x644, 0x628, 0x628, 20), 127);
        EXPECT_EQ(
            arabic_letter_get_pos(8, true, alef, 0x628, 0x628, 0x628, 0x644, 0x628, 0x628, 20),
            127);
        // The nearest preceding code is now a fatha and the lam stands second. With the haraka
        // flag on, the fatha is looked past and the alef is still taken in.
        EXPECT_EQ(
            arabic_letter_get_pos(8, true, alef, 0x628, 0x628, 0x628, 0x64E, 0x644, 0x628, 20),
            127);
    }
}

}  // namespace
}  // namespace rafilon
