// Breaking a text into display-string lines by a line budget.
#pragma once

#include "platform/text_lines.h"
#include "platform/types.h"

namespace rafilon {

// The text with a newline inserted before each space at which a line breaks.
Text break_arabic_text(const Text& text, double budget);
// The pieces of TEXT between its newlines, empty pieces kept.
TextLines split_lines(const Text& text);
// The display strings of the lines of TEXT broken by BUDGET, first line first.
TextLines get_arabic_text_lines(const Text& text, double budget);
// The display strings of the pieces of BROKEN between its newlines.
TextLines convert_lines_to_ar_eng(const Text& broken);

}  // namespace rafilon
