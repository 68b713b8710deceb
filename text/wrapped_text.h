// Drawing a line array as a band of lines moved by the content offset.
#pragma once

#include "platform/types.h"

namespace rafilon {

struct App;

void draw_wrapped_arabic_string(App& app, double x, double y, double pitch, double top,
                                double bottom, const TextArray& lines, double scale, Colour c1,
                                Colour c2, Colour c3, Colour c4, double alpha);

}  // namespace rafilon
