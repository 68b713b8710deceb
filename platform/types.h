// Basic value types shared by the app and its platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rafilon {

// A text is a sequence of Unicode code points. Raw texts (reading order) and
// display strings (left-to-right drawing order) share this type.
using Text = std::u32string;
using TextArray = std::vector<Text>;

// 24-bit colour, blue in the high byte, green in the middle, red in the low byte.
using Colour = std::uint32_t;

constexpr Colour make_colour(int red, int green, int blue) {
    return static_cast<Colour>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int colour_red(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int colour_green(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colour_blue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr Colour c_white = make_colour(255, 255, 255);
constexpr Colour c_black = make_colour(0, 0, 0);

// The portrait canvas every screen draws on, in canvas units.
constexpr int canvas_width = 720;
constexpr int canvas_height = 1280;

// A real counts as a set flag above 0.5.
constexpr bool is_set(double flag) {
    return flag > 0.5;
}

}  // namespace rafilon
