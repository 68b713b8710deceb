// A rectangle in canvas units.
#pragma once

namespace rafilon {

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    // The WIDTH x HEIGHT rectangle centred at (x, y).
    static constexpr Rect centred(double x, double y, double width, double height) {
        return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
    }
    // Strictly inside: the edges themselves are outside.
    constexpr bool strictly_contains(double x, double y) const {
        return left < x && x < right && top < y && y < bottom;
    }
};

}  // namespace rafilon
