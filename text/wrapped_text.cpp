#include "text/wrapped_text.h"

#include "app/app.h"

namespace rafilon {

// Line i sits at y + i * pitch + _y_slide whether drawn or not; only lines
// strictly inside (top, bottom) are drawn.
void draw_wrapped_arabic_string(App& app, double x, double y, double pitch, double top,
                                double bottom, const TextArray& lines, double scale, Colour c1,
                                Colour c2, Colour c3, Colour c4, double alpha) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double line_y = y + static_cast<double>(i) * pitch + app._y_slide;
        if (line_y > top && line_y < bottom) {
            app.gfx.draw_text(static_cast<float>(x), static_cast<float>(line_y), lines[i],
                              static_cast<float>(scale), static_cast<float>(scale), 0,
                              {c1, c2, c3, c4}, static_cast<float>(alpha));
        }
    }
}

}  // namespace rafilon
