// The size an SVG file declares, read from its head.
#include "platform/sdl/svg_size.h"

#include <gtest/gtest.h>

namespace rafilon {
namespace {

TEST(SvgSize, WidthAndHeightOfTheSvgElement) {
    struct Case {
        const char* text;
        bool found;
        double width, height;
    };
    // The third row puts stroke-width first, so a plain search for width would read 3 instead of
    // 40. The rect row has a size only on a child element, which must not stand in for the svg
    // element's own. Attribute order, quote style and line breaks make no difference.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="640">)", true, 720, 640},
        {R"(<?xml version="1.0"?><svg height='56' width='150.5' viewBox="0 0 1 1">)", true, 150.5,
         56},
        {R"(<svg stroke-width="3" width="40px" height="20px"/>)", true, 40, 20},
        {"<svg\n  width=\"8\"\n  height=\"9\"\n>", true, 8, 9},
        {R"(<svg width="40">)", false, 0, 0},                  // no height
        {R"(<svg width="100%" height="100%">)", false, 0, 0},  // not in pixels
        {R"(<svg width="0" height="20">)", false, 0, 0},
        {R"(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)", false, 0, 0},
        {R"(<svgx width="4" height="4">)", false, 0, 0},
        {"not a picture", false, 0, 0},
        {R"(<svg width="4" height="4)", false, 0, 0},  // the head breaks off
    };
    for (const Case& c : cases) {
        SvgSize size;
        EXPECT_EQ(parse_svg_size(c.text, size), c.found) << c.text;
        // The zeros in the refused rows are only fillers: what a failed parse leaves in size is
        // not checked.
        if (c.found) {
            EXPECT_EQ(size.width, c.width) << c.text;
            EXPECT_EQ(size.height, c.height) << c.text;
        }
    }
}

}  // namespace
}  // namespace rafilon
