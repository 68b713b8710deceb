/*
 * Checks which lines of a wrapped text are drawn as it slides, and how. A line is drawn only when
 * its y, which is the first line's y plus the pitch times its index plus the offset, lies strictly
 * between the band's edges. The fixture draws the same twelve lines for each offset, and the tests
 * read the text commands back in order.
 */
#include "text/wrapped_text.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace rafilon {
namespace {

// The pointers lead into the draw list of gfx, so they hold only until the next draw_with_offset,
// which clears it.
std::vector<const DrawCommand*> text_commands(const Graphics& gfx) {
    std::vector<const DrawCommand*> found;
    for (const auto& c : gfx.commands()) {
        if (c.kind == DrawCommand::Kind::text) {
            found.push_back(&c);
        }
    }
    return found;
}

// The reading screen's band: first line at 325, pitch 40, band (325, 700).
class ReadingBand : public ::testing::Test {
  protected:
    ReadingBand() {
        // Each line has its own letter, so a command's text tells which line it came from.
        for (char32_t i = 0; i < 12; ++i) {
            lines.push_back(Text{0x6E6, U'a' + i, 0x6E6});
        }
    }
    std::vector<const DrawCommand*> draw_with_offset(double y_slide) {
        gfx.clear();
        draw_wrapped_arabic_string(gfx, y_slide, 365, 325, 40, 325, 700, lines, 1.2, top, top,
                                   bottom, bottom, 0.8);
        return text_commands(gfx);
    }

    Graphics gfx;
    TextLines lines;
    const Colour top = make_colour(10, 20, 30);
    const Colour bottom = make_colour(40, 50, 60);
};

TEST_F(ReadingBand, ALineOnTheTopEdgeIsNotDrawn) {
    const auto drawn = draw_with_offset(0);
    ASSERT_EQ(drawn.size(), 9u);  // lines 1 to 9, at 365 to 685
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k]->text, lines[k + 1]);
        EXPECT_DOUBLE_EQ(drawn[k]->y, static_cast<double>(365 + 40 * k));
    }
    const DrawCommand& first = *drawn.front();
    EXPECT_DOUBLE_EQ(first.x, 365);
    EXPECT_DOUBLE_EQ(first.xscale, 1.2);
    EXPECT_DOUBLE_EQ(first.yscale, 1.2);
    EXPECT_DOUBLE_EQ(first.angle, 0);
    EXPECT_DOUBLE_EQ(first.alpha, 0.8);
    EXPECT_EQ(first.colours.top_left, top);
    EXPECT_EQ(first.colours.top_right, top);
    EXPECT_EQ(first.colours.bottom_right, bottom);
    EXPECT_EQ(first.colours.bottom_left, bottom);
}

TEST_F(ReadingBand, TheOffsetMovesEveryLineAndTheBottomEdgeIsStrict) {
    auto drawn = draw_with_offset(16);
    ASSERT_EQ(drawn.size(), 9u);  // lines 0 to 8, at 341 to 661; line 9 at 701
    EXPECT_EQ(drawn.front()->text, lines[0]);
    EXPECT_DOUBLE_EQ(drawn.front()->y, 341);

    drawn = draw_with_offset(14.9);  // line 9 at 699.9
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn.back()->text, lines[9]);
    EXPECT_NEAR(drawn.back()->y, 699.9, 1e-3);

    drawn = draw_with_offset(15);  // line 9 at 700
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(drawn.back()->text, lines[8]);
}

}  // namespace
}  // namespace rafilon
