/*
 * Checks how a surah's text is cut into verses, how many letters each has, and which verses a
 * broken line touches. Entry 0 of the ranges is the basmala, so an entry's position equals its
 * verse number and a surah has one entry more than its verse count. The same numbering carries
 * over to line_verses and to the letter counts from surah_verses.
 */
#include "catalogue/verse_ranges.h"

#include <gtest/gtest.h>

#include <array>

#include "catalogue/surah_lines.h"
#include "catalogue/surah_texts.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

// Each surah's verse count as its text numbers them.
constexpr std::array<int, 11> verse_counts = {30, 52, 52, 44, 28, 28, 20, 56, 40, 31, 50};

TEST(VerseRanges, EverySurahHasItsVersesNumberedInOrderAfterTheBasmala) {
    int verses = 0;
    for (int sura = 0; sura < 11; ++sura) {
        const Text raw = quran_get_sura_strings(sura);
        const std::vector<VerseRange> ranges = verse_ranges(raw);
        ASSERT_EQ(ranges.size(), static_cast<std::size_t>(verse_counts[sura] + 1)) << sura;
        for (std::size_t v = 0; v < ranges.size(); ++v) {
            EXPECT_EQ(ranges[v].verse, static_cast<int>(v)) << sura;
            EXPECT_GT(ranges[v].letters, 0) << sura << ":" << v;
            EXPECT_LT(ranges[v].start, ranges[v].end);
            if (v > 0) {
                // end is one past the verse, so the character before it closes the verse number;
                // the basmala has no number and is left out.
                EXPECT_EQ(raw[ranges[v].end - 1], U')');
                EXPECT_EQ(ranges[v].start, ranges[v - 1].end + 1) << "one space between verses";
            }
        }
        EXPECT_EQ(ranges.back().end, raw.size()) << "the text ends with its last verse";
        verses += verse_counts[sura];
    }
    EXPECT_EQ(verses, 431);
}

TEST(VerseRanges, LettersLeaveOutTheNumberTheSpacesAndTheElongation) {
    const std::vector<VerseRange> ranges = verse_ranges(quran_get_sura_strings(0));
    EXPECT_EQ(ranges[0].letters, 19);  // بسم الله الرحمن الرحيم
    EXPECT_EQ(ranges[1].letters, 33);  // تبارك الذي بيده الملك وهو على كل شيء قدير
    // "(x)" stays inside verse 3 and adds no letter, so only the one after it counts; with the
    // basmala that makes four ranges.
    const Text made_up = Text(basmala_text) + U" ا ب (1) ج (2) (x) د (3)";
    const std::vector<VerseRange> made = verse_ranges(made_up);
    ASSERT_EQ(made.size(), 4u) << "a bracket without a number is text";
    EXPECT_EQ(made[1].letters, 2);
    EXPECT_EQ(made[3].letters, 1);
    EXPECT_TRUE(verse_ranges(U"ا ب (1)").empty()) << "no basmala, no verses";
}

TEST(VerseRanges, EachLineListsTheVersesItHoldsPartOf) {
    for (int size = 0; size < 3; ++size) {
        for (int sura = 0; sura < 11; ++sura) {
            SurahLines lines;
            update_sura_string(lines, size, sura);
            ASSERT_EQ(lines.line_verses.size(), lines.spoken_lines.size());
            int last = 0;
            for (std::size_t i = 0; i < lines.line_verses.size(); ++i) {
                const LineVerses& line = lines.line_verses[i];
                ASSERT_GE(line.first, 0) << sura << " line " << i;
                // A line goes on with the verse the previous one ended in, or starts the next:
                // after a line ending in verse 4, only 4 or 5 is accepted.
                EXPECT_TRUE(line.first == last || line.first == last + 1) << sura << " " << i;
                EXPECT_LE(line.first, line.last);
                // A line that holds a verse's number and more holds the next verse too.
                const Text text(lines.spoken_lines[i]);
                const std::size_t close = text.rfind(U')');
                // The npos test must come first: npos + 1 wraps to 0, and a line without a bracket
                // would then count as having text after one.
                const bool more_after =
                    close != Text::npos && text.find_first_not_of(U' ', close + 1) != Text::npos;
                if (more_after) {
                    EXPECT_GT(line.last, line.first) << sura << " line " << i;
                }
                last = line.last;
            }
            EXPECT_EQ(last, verse_counts[sura]) << "the last line holds the last verse";
        }
    }
}

TEST(VerseRanges, TheTimerIsToldEachVersesLetters) {
    // Index 10 is surah 67 + 10 = 77; its 50 verses and the basmala give 51 counts.
    const SurahVerses surah = surah_verses(10);
    EXPECT_EQ(surah.surah_number, 77);
    EXPECT_EQ(surah.verse_letters.size(), 51u);
    EXPECT_EQ(surah.verse_letters[0], 19);
}

}  // namespace
}  // namespace rafilon
