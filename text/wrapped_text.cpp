/*
 * Scans the whole line array on every call and passes the lines within the band to the platform.
 */
#include "text/wrapped_text.h"

namespace rafilon {

void draw_wrapped_arabic_string(Graphics& gfx, double y_slide, double x, double y, double pitch,
                                double top, double bottom, const TextLines& lines, double scale,
                                Colour c1, Colour c2, Colour c3, Colour c4, double alpha) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double line_y = y + static_cast<double>(i) * pitch + y_slide;
        if (line_y > top && line_y < bottom) {
            gfx.draw_text(x, line_y, lines[i], scale, scale, 0, {c1, c2, c3, c4}, alpha);
        }
    }
}

}  // namespace rafilon
