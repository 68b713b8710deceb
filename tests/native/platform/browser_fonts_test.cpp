// The fonts the browser build cuts down to the code points the app draws: the
// list covers every surah text and name as the display conversion gives them,
// and the cut fonts draw each code point listed, and one neither font has, as
// the whole fonts do.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "catalogue/surah_texts.h"
#include "platform/sdl/atlas_font.h"
#include "tests/native/platform/offscreen_canvas.h"
#include "text/display_string.h"

namespace rafilon {
namespace {

using testing::OffscreenCanvas;

const std::string cut_fonts = std::string(RAFILON_BUILD_DIR) + "/browser-fonts";

std::set<char32_t> listed_code_points() {
    std::ifstream in(std::string(RAFILON_BUILD_DIR) + "/rafilon_browser_fonts_code_points.txt");
    std::set<char32_t> codes;
    for (std::string line; std::getline(in, line);) {
        codes.insert(static_cast<char32_t>(std::stoul(line, nullptr, 16)));
    }
    return codes;
}

TEST(BrowserFonts, ListHoldsEveryCodeOfTheSurahTextsAndNamesAsDisplayed) {
    const std::set<char32_t> listed = listed_code_points();
    ASSERT_FALSE(listed.empty());
    std::set<char32_t> missing;
    auto check = [&](const Text& text) {
        for (const char32_t code : convert_to_ar_eng(text)) {
            if (!AtlasFont::invisible(code) && listed.count(code) == 0) {
                missing.insert(code);
            }
        }
    };
    for (int surah = 0; surah < 11; ++surah) {
        check(quran_get_sura_strings(surah));
    }
    for (int number = 1; number <= 114; ++number) {
        check(get_sura_name(number));
    }
    EXPECT_TRUE(missing.empty()) << "first missing: U+" << std::hex
                                 << static_cast<unsigned>(*missing.begin());
    // Written in a source as an escape: the test ad's "Test ad · banner".
    EXPECT_EQ(listed.count(U'\u00B7'), 1u);
}

TEST(BrowserFonts, DrawEveryListedCodeAsTheWholeFontsDo) {
    OffscreenCanvas whole;
    OffscreenCanvas cut(canvas_width, canvas_height, cut_fonts);
    ASSERT_TRUE(whole.canvas && cut.canvas) << whole.error << cut.error;
    std::set<char32_t> codes = listed_code_points();
    codes.insert(0x4E00);  // in neither font: the main font's empty-glyph box
    // A grid of cells of 56 canvas units, twelve a row.
    int cell = 0;
    for (const char32_t code : codes) {
        const Text text{code};
        EXPECT_EQ(whole.g().text_width(text), cut.g().text_width(text))
            << "U+" << std::hex << static_cast<unsigned>(code);
        const double x = 20 + cell % 12 * 56, y = 40 + cell / 12 * 56;
        for (OffscreenCanvas* canvas : {&whole, &cut}) {
            canvas->g().draw_text(x, y, text, 1, 1, 0, all_corners(c_white), 1);
        }
        ++cell;
    }
    ASSERT_LE(cell, 12 * 22);
    const auto a = whole.picture(), b = cut.picture();
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)), 0);
}

}  // namespace
}  // namespace rafilon
