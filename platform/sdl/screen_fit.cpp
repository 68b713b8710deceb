/*
 * Places the canvas inside an output's insets, then inverts that placement to express the whole
 * output in canvas units.
 */
#include "platform/sdl/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace rafilon {

Viewport fit_canvas(int width, int height, const Insets& insets) {
    // Whole pixels, and never more than the output holds.
    const auto edge = [](double inset, int size) {
        return std::clamp(std::round(inset), 0.0, static_cast<double>(size));
    };
    const double left = edge(insets.left, width), top = edge(insets.top, height);
    // Clamped to what the left inset leaves: on width 100, insets 70 and 50 become 70 and 30.
    const double right = edge(insets.right, width - static_cast<int>(left));
    const double bottom = edge(insets.bottom, height - static_cast<int>(top));
    Viewport fitted =
        letterbox(static_cast<int>(width - left - right), static_cast<int>(height - top - bottom));
    // letterbox() centres from the free part's own corner.
    fitted.left += left;
    fitted.top += top;
    return fitted;
}

Rect screen_in_canvas_units(const Viewport& viewport, int width, int height) {
    // An empty free part gives scale 0, which cannot be divided by.
    if (viewport.scale <= 0) {
        return Rect{0, 0, canvas_width, canvas_height};
    }
    // With left 40, scale 2 and width 1520, x runs from -20 to 740.
    return Rect{(0 - viewport.left) / viewport.scale, (0 - viewport.top) / viewport.scale,
                (width - viewport.left) / viewport.scale, (height - viewport.top) / viewport.scale};
}

}  // namespace rafilon
