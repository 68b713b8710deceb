// The engine's conversions and line breaking against the plain reference: the
// same codes for the surah texts and for a seeded stream of random texts, in all
// four conversions, lines longer than the engine's fixed buffers among them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/utf8.h"
#include "tests/text/hex_codes.h"
#include "tests/text/random_texts.h"
#include "text/display_string.h"
#include "text/line_breaking.h"
#include "text_reference/engine_variants.h"
#include "text_reference/plain_display_string.h"

namespace rafilon {
namespace {

using testing::hex;

// Index s holds surah 67 + s, one surah to a line, and the failure messages below count on that
// order. A file that does not open gives an empty list, which the check for 11 texts stops before
// loops over nothing can pass.
std::vector<Text> surahs() {
    std::vector<Text> texts;
    std::ifstream file(RAFILON_SOURCE_DIR "/assets/text/surahs-67-77.txt", std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        texts.push_back(from_utf8(line));
    }
    return texts;
}

TEST(Differential, SurahLinesAtTheThreeBudgetsAndWholeSurahsAreAsThePlainReferenceMakesThem) {
    const std::vector<Text> texts = surahs();
    ASSERT_EQ(texts.size(), 11u);
    for (std::size_t s = 0; s < texts.size(); ++s) {
        for (double budget : {25.0, 20.0, 15.0}) {
            ASSERT_EQ(get_arabic_text_lines(texts[s], budget),
                      TextLines(plain::get_arabic_text_lines(texts[s], budget)))
                << "surah " << s + 67 << ", budget " << budget;
        }
        // Whole surahs go in unbroken, so they run past the 128 characters that the engine
        // converts on the stack.
        for (plain::Variant variant : plain::all_variants) {
            ASSERT_EQ(hex(engine_convert(texts[s], variant)),
                      hex(plain::convert(texts[s], variant)))
                << "surah " << s + 67 << ", variant " << static_cast<int>(variant);
        }
    }
}

TEST(Differential, RandomTextsAreAsThePlainReferenceMakesThem) {
    // The fixed seed makes a failing case repeatable. All draws come from one generator, the
    // budgets below included, so an added or moved draw changes every text after it.
    testing::RandomTexts random(20240613);
    std::size_t longest = 0;
    for (int i = 0; i < 250000; ++i) {
        const Text text = random.text(random.length());
        longest = std::max(longest, text.size());
        for (plain::Variant variant : plain::all_variants) {
            const Text expected = plain::convert(text, variant);
            // Compared as codes first; the hex strings are built only on a mismatch, which spares
            // that work for 250000 texts in each variant.
            if (engine_convert(text, variant) != expected) {
                ASSERT_EQ(hex(engine_convert(text, variant)), hex(expected))
                    << "case " << i << ", variant " << static_cast<int>(variant) << ", source "
                    << hex(text);
            }
        }
        if (i % 16 == 0) {
            // The budget is 0 to 29, so budgets of 0 and 1, where each space takes exactly one
            // newline, are covered too.
            const double budget = static_cast<double>(random.pick(30));
            ASSERT_EQ(get_arabic_text_lines(text, budget),
                      TextLines(plain::get_arabic_text_lines(text, budget)))
                << "case " << i << ", budget " << budget << ", source " << hex(text);
        }
    }
    // Only about one text in a thousand has 300 to 1199 pieces; this fails if a change to the
    // lengths leaves the long texts out.
    EXPECT_GT(longest, 1000u);
}

}  // namespace
}  // namespace rafilon
