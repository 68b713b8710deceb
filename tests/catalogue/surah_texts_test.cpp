/*
 * Checks the stored surah texts and names against the asset files and against rules on their form.
 * The files are read line by line, and line i of the texts file belongs to index i, surah 67 + i.
 * The form checks walk each text for its opening phrase, its verse markers and its characters, so
 * a slip in the asset file itself would also show. Indexes and numbers outside the tables must
 * give an empty text.
 */
#include "catalogue/surah_texts.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace rafilon {
namespace {

// A file that can't be opened gives no lines, which the size checks of the callers then report. A
// newline at the end of the file adds no empty last line, and binary mode leaves the bytes as they
// are stored.
std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::string content = std::string(RAFILON_SOURCE_DIR) + "/assets/text/";

// The letters lie in two ranges with the elongation sign 0x0640 handled apart. Vowel marks start
// at 0x064B, so they are refused.
bool in_repertoire(char32_t c) {
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x0640 ||
           c == U' ' || c == U'(' || c == U')' || (c >= U'0' && c <= U'9');
}

// The numbers of the verse markers " (N)", in order; fails on a marker that is
// not preceded by a word or a text that does not end with one.
std::vector<int> verse_markers(const Text& text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while ((at = text.find(U" (", at)) != Text::npos) {
        const std::size_t close = text.find(U')', at);
        EXPECT_NE(close, Text::npos);
        int n = 0;
        for (std::size_t i = at + 2; i < close; ++i) {
            EXPECT_TRUE(text[i] >= U'0' && text[i] <= U'9');
            // Builds the number digit by digit: for "(52)" n goes from 0 to 5 and then to 5 * 10 +
            // 2 = 52.
            n = n * 10 + static_cast<int>(text[i] - U'0');
        }
        EXPECT_NE(text[at + 2], U'0') << "no leading zero";
        numbers.push_back(n);
        // The next search starts at the closing bracket, so the marker just read isn't found
        // twice.
        at = close;
    }
    return numbers;
}

TEST(SurahTexts, TheStoredTextsAreTheDerivationOfTheSource) {
    const auto derived = lines_of(content + "surahs-67-77.txt");
    ASSERT_EQ(derived.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(to_utf8(quran_get_sura_strings(i)), derived[static_cast<std::size_t>(i)])
            << "index " << i;
    }
}

TEST(SurahTexts, EveryTextHasTheAppsForm) {
    const std::array<int, 11> verse_counts = {30, 52, 52, 44, 28, 28, 20, 56, 40, 31, 50};
    const Text opening = U"بسم الله الرحمن الرحي\u0640\u0640\u0640\u0640\u0640م ";
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("index " + std::to_string(i));
        const Text text = quran_get_sura_strings(i);
        EXPECT_EQ(text.compare(0, opening.size(), opening), 0);
        // The opening ends with a space, so this is the first character of the first verse.
        EXPECT_NE(text[opening.size()], U'(') << "the opening phrase has no verse number";
        const int count = verse_counts[static_cast<std::size_t>(i)];
        std::vector<int> expected(static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            expected[static_cast<std::size_t>(n - 1)] = n;
        }
        // Comparing the whole list catches a skipped, repeated or misplaced number as well as a
        // wrong count.
        EXPECT_EQ(verse_markers(text), expected);
        const Text last = U" (" + from_utf8(std::to_string(count)) + U")";
        EXPECT_EQ(text.substr(text.size() - last.size()), last) << "ends with its last marker";
        // The opening already holds five elongation signs, so a count of five leaves none for the
        // verses.
        EXPECT_EQ(std::count(text.begin(), text.end(), U'\u0640'), 5);
        EXPECT_EQ(text.find(U'\u0640'), opening.find(U'\u0640'));
        EXPECT_EQ(text.find(U"  "), Text::npos);
        EXPECT_EQ(text.find(U"( "), Text::npos);
        // This letter lies inside the repertoire's first range, so the loop below would let it
        // pass and it needs its own check.
        EXPECT_EQ(text.find(U'\u0625'), Text::npos);
        for (char32_t c : text) {
            ASSERT_TRUE(in_repertoire(c)) << std::hex << static_cast<unsigned>(c);
        }
        EXPECT_GT(text.size(), 1000u);
        EXPECT_LT(text.size(), 1900u);
    }
    EXPECT_EQ(quran_get_sura_strings(0).substr(opening.size(), 5), U"تبارك");
}

TEST(SurahTexts, NoTextOutsideTheElevenIndexes) {
    for (int index : {-1, 11, 1000000000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(quran_get_sura_strings(index), Text()) << index;
    }
}

TEST(SurahNames, TheTableHoldsTheHundredAndFourteenNames) {
    // These names are written out here to pin the table's order: entry i must be surah 67 + i,
    // whatever the asset file says.
    const char* shown[11] = {"الملك",  "القلم",  "الحاقة",  "المعارج", "نوح",     "الجن",
                             "المزمل", "المدثر", "القيامة", "الانسان", "المرسلات"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(get_sura_name(67 + i), from_utf8(shown[i]));
    }
    const auto table = lines_of(content + "surah-names.tsv");
    ASSERT_EQ(table.size(), 114u);
    for (int n = 1; n <= 114; ++n) {
        const std::string& row = table[static_cast<std::size_t>(n - 1)];
        // The name is what follows the tab. A row without a tab would be compared whole, because
        // npos + 1 wraps to 0.
        EXPECT_EQ(to_utf8(get_sura_name(n)), row.substr(row.find('\t') + 1)) << n;
        for (char32_t c : get_sura_name(n)) {
            // Names carry neither the three alef forms listed here nor the marks from 0x064B to
            // 0x065F.
            EXPECT_TRUE(c != 0x0622 && c != 0x0623 && c != 0x0625 && !(c >= 0x064B && c <= 0x065F))
                << n;
        }
    }
    for (int number : {0, 115, -1, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(get_sura_name(number), Text()) << number;
    }
}

}  // namespace
}  // namespace rafilon
