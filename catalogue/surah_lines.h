// A surah's text prepared for the reading screen at the chosen text size.
#pragma once

#include <array>

#include "platform/types.h"

namespace rafilon {

struct App;

// One row of the text-size table: how a surah's lines are made and drawn.
struct TextSize {
    double scale;        // _duaa_sc
    double line_budget;  // characters a line, passed to get_arabic_text_lines
    double line_height;  // _text_height
};
// Rows for _size_of_text 0 (small), 1 (medium) and 2 (large).
inline constexpr std::array<TextSize, 3> text_size_table = {{
    {1, 25, 40},
    {1.2, 20, 50},
    {1.5, 15, 65},
}};
// The row of SIZE_OF_TEXT: 0 and 1 their own, any other value the large one.
const TextSize& text_size_of(double size_of_text);

// Prepares _duaa_array, _duaa_sc and _text_height; returns the raw text (empty,
// with no lines, for an index outside 0 to 10).
Text update_sura_string(App& app, double sura_index);

}  // namespace rafilon
