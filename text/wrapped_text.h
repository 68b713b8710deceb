// Drawing a line array as a band of lines moved by the content offset.
#pragma once

#include "platform/graphics.h"
#include "platform/text_lines.h"

namespace rafilon {

// Line i sits at y + i * pitch + y_slide (the content offset) whether drawn or
// not; only lines strictly inside (top, bottom) are drawn.
void draw_wrapped_arabic_string(Graphics& gfx, double y_slide, double x, double y, double pitch,
                                double top, double bottom, const TextLines& lines, double scale,
                                Colour c1, Colour c2, Colour c3, Colour c4, double alpha);

}  // namespace rafilon
