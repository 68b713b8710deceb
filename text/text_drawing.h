// Drawing display strings through the platform, one line or several.
#pragma once

#include "platform/graphics.h"

namespace rafilon {

void draw_text_transformed_color_arabic(Graphics& gfx, double x, double y, const Text& text,
                                        double xscale, double yscale, double angle, Colour c1,
                                        Colour c2, Colour c3, Colour c4, double alpha);

// A display string of several lines holds them last first: the last piece is
// drawn at y, the one before it a pitch lower, and so on.
void draw_text_transformed_color_arabic_multilines(Graphics& gfx, double x, double y,
                                                   const Text& text, double pitch, double xscale,
                                                   double yscale, double angle, Colour c1,
                                                   Colour c2, Colour c3, Colour c4, double alpha);

}  // namespace rafilon
