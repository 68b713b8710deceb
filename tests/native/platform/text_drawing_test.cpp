// Text of font_Universal on the offscreen canvas: placement by advance, the
// invisible codes, alignment, newlines, the shadow and the font of each glyph.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/canvas.h"
#include "tests/native/platform/offscreen_canvas.h"

namespace rafilon {
namespace {

using testing::OffscreenCanvas;
using testing::pixel;

// The display string of "الله" between its two edge sentinels.
const Text allah{0x06E6, 0xFEE9, 0xFEDF, 0xFEE0, 0xFE8D, 0x06E6};

// Columns and rows that hold any lit pixel.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Ink ink_of(SDL_Surface* shot, int threshold = 40) {
    Ink ink;
    for (int y = 0; y < shot->h; ++y) {
        for (int x = 0; x < shot->w; ++x) {
            const SDL_Color c = pixel(shot, x, y);
            if (c.r > threshold || c.g > threshold || c.b > threshold) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    return a->h == b->h && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)) == 0;
}

TEST(Text, GlyphsFollowOneAnotherLeftToRightByAdvance) {
    OffscreenCanvas whole, pieces;
    ASSERT_TRUE(whole.canvas && pieces.canvas) << whole.error;
    Graphics& g = whole.g();
    // Drawing the string at once gives exactly the pixels of drawing each code
    // point alone, each one advance further right: no shaping, no reordering.
    g.draw_text(100, 100, allah, 1, 1, 0, all_corners(c_white), 1);
    double x = 100;
    for (const char32_t code : allah) {
        pieces.g().draw_text(x, 100, Text{code}, 1, 1, 0, all_corners(c_white), 1);
        x += pieces.g().text_width(Text{code});
    }
    EXPECT_DOUBLE_EQ(x - 100, g.text_width(allah));
    const auto a = whole.picture(), b = pieces.picture();
    EXPECT_TRUE(same_pixels(a.get(), b.get()));
    // Heh (first, leftmost) is lower and rounder than alef (last, tall at the right).
    const Ink ink = ink_of(a.get());
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 100 + g.text_width(allah) + 2);
    EXPECT_GT(ink.bottom - ink.top, 15);
}

TEST(Text, Code127AndTheEdgeSentinelTakeNoRoomAndDrawNothing) {
    OffscreenCanvas with, without;
    ASSERT_TRUE(with.canvas && without.canvas) << with.error;
    for (OffscreenCanvas* t : {&with, &without}) {
        t->g().set_text_shadow({5, 0, 1, 1});
    }
    const Text marked{0x06E6, 0xFEFB, 127, U' ', 0xFEE9, 0x06E6, 127};
    const Text plain{0xFEFB, U' ', 0xFEE9};
    EXPECT_EQ(with.g().text_width(Text{0x06E6}), 0);
    EXPECT_EQ(with.g().text_width(Text{127}), 0);
    EXPECT_EQ(with.g().text_width(marked), with.g().text_width(plain));
    with.g().draw_text(200, 200, marked, 1.5f, 1.5f, 0, all_corners(c_white), 1);
    without.g().draw_text(200, 200, plain, 1.5f, 1.5f, 0, all_corners(c_white), 1);
    const auto a = with.picture(), b = without.picture();
    EXPECT_TRUE(same_pixels(a.get(), b.get()));
    with.gfx.clear();
    with.g().draw_text(200, 200, Text{0x06E6, 127, 0x06E6}, 1, 1, 0, all_corners(c_white), 1);
    EXPECT_EQ(ink_of(with.picture().get()).right, -1);
}

TEST(Text, AlignmentNewlinesAndScale) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    const double width = g.text_width(allah);
    const double line = t.canvas->font().line_height();
    EXPECT_GE(line, 40);
    EXPECT_LE(line, 50);
    EXPECT_DOUBLE_EQ(g.text_height(allah + U"\n" + allah), 2 * line);
    EXPECT_DOUBLE_EQ(g.text_width(allah + U"\n" + allah + allah), 2 * width);

    struct Case {
        HAlign h;
        VAlign v;
        double scale;
        double left, top;  // where the text's box should start, relative to (360, 640)
    };
    for (const Case& c : {Case{HAlign::left, VAlign::top, 1, 0, 0},
                          Case{HAlign::centre, VAlign::middle, 1, -width / 2, -line / 2},
                          Case{HAlign::right, VAlign::bottom, 2, -2 * width, -2 * line}}) {
        t.gfx.clear();
        g.set_text_align(c.h, c.v);
        g.draw_text(360, 640, allah, c.scale, c.scale, 0, all_corners(c_white), 1);
        const Ink ink = ink_of(t.picture().get());
        EXPECT_GE(ink.left, 360 + c.left - 2) << static_cast<int>(c.h);
        EXPECT_LE(ink.right, 360 + c.left + c.scale * width + 2) << static_cast<int>(c.h);
        EXPECT_GE(ink.top, 640 + c.top - 1) << static_cast<int>(c.v);
        EXPECT_LE(ink.bottom, 640 + c.top + c.scale * line + 1) << static_cast<int>(c.v);
    }

    // A newline starts the next line one line height below, at the same left edge.
    t.gfx.clear();
    g.set_text_align(HAlign::left, VAlign::top);
    g.draw_text(100, 100, Text{0xFE8D} + U"\n" + Text{0xFE8D}, 1, 1, 0, all_corners(c_white), 1);
    const Ink two = ink_of(t.picture().get());
    t.gfx.clear();
    g.draw_text(100, 100, Text{0xFE8D}, 1, 1, 0, all_corners(c_white), 1);
    const Ink one = ink_of(t.picture().get());
    EXPECT_EQ(two.left, one.left);
    EXPECT_NEAR(two.bottom - one.bottom, line, 1);
}

TEST(Text, CornerColoursSpanTheTextBox) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    // Alef, tall: its top takes the upper colour, its foot the lower one.
    t.g().draw_text(100, 100, Text(6, 0xFE8D), 3, 3, 0,
                    {make_colour(255, 0, 0), make_colour(255, 0, 0), make_colour(0, 0, 255),
                     make_colour(0, 0, 255)},
                    1);
    const auto shot = t.picture();
    const Ink ink = ink_of(shot.get());
    SDL_Color top{}, bottom{};
    for (int x = ink.left; x <= ink.right; ++x) {
        const SDL_Color high = pixel(shot.get(), x, ink.top + 3),
                        low = pixel(shot.get(), x, ink.bottom - 3);
        top = high.r + high.b > top.r + top.b ? high : top;
        bottom = low.r + low.b > bottom.r + bottom.b ? low : bottom;
    }
    EXPECT_GT(top.r, top.b);
    EXPECT_GT(bottom.b, bottom.r);
}

TEST(Text, ShadowDarkensBelowTheGlyphs) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    Graphics& g = t.g();
    auto darkest_below = [&](bool shadow) {
        t.gfx.clear();
        g.draw_rectangle({0, 0, 720, 400}, all_corners(make_colour(128, 128, 128)), 1, false);
        g.set_text_shadow({shadow ? 5.0 : 0.0, 0, 1, shadow ? 1.0 : 0.0});
        g.draw_text(100, 100, Text(4, 0xFEE9), 2, 2, 0, all_corners(c_white), 1);
        const auto shot = t.picture();
        int darkest = 255;
        for (int y = 100; y < 300; ++y) {
            for (int x = 90; x < 400; ++x) {
                darkest = std::min<int>(darkest, pixel(shot.get(), x, y).r);
            }
        }
        return darkest;
    };
    EXPECT_GE(darkest_below(false), 126);  // only rounding at the glyphs' edges
    const int shaded = darkest_below(true);
    EXPECT_LT(shaded, 110);
    EXPECT_GT(shaded, 0);  // soft, not a solid black copy
}

TEST(Text, FallbackFontOnlyForWhatAmiriLacksOrLeavesEmpty) {
    OffscreenCanvas t;
    ASSERT_TRUE(t.canvas) << t.error;
    const AtlasFont& font = t.canvas->font();
    EXPECT_EQ(font.font_index(0x0640), 1);  // tatweel: empty in Amiri
    EXPECT_GT(t.g().text_width(Text{0x0640}), 0);
    t.g().draw_text(100, 100, Text(3, 0x0640), 2, 2, 0, all_corners(c_white), 1);
    EXPECT_GE(ink_of(t.picture().get()).right, 100);
    EXPECT_EQ(font.font_index(U' '), 0);
    EXPECT_EQ(font.font_index(U'a'), 0);
    // Every Arabic presentation form comes from Amiri; DejaVu has none Amiri lacks.
    const std::string fonts = t.share.folder.file("fonts");
    TTF_Font* amiri = TTF_OpenFont((fonts + "/Amiri-Regular.ttf").c_str(), 20);
    TTF_Font* dejavu = TTF_OpenFont((fonts + "/DejaVuSans.ttf").c_str(), 20);
    ASSERT_TRUE(amiri && dejavu);
    int forms = 0;
    for (char32_t code = 0xFB50; code < 0xFEFF; ++code) {
        if ((code >= 0xFE00 && code < 0xFE70) || code == 0xFE73) {
            continue;  // not letter forms: selectors, vertical and small forms, the tail fragment
        }
        if (TTF_GlyphIsProvided32(amiri, code) != 0) {
            EXPECT_EQ(font.font_index(code), 0) << std::hex << static_cast<int>(code);
            ++forms;
        } else {
            EXPECT_EQ(TTF_GlyphIsProvided32(dejavu, code), 0) << std::hex << static_cast<int>(code);
        }
    }
    TTF_CloseFont(amiri);
    TTF_CloseFont(dejavu);
    EXPECT_GT(forms, 500);
}

}  // namespace
}  // namespace rafilon
