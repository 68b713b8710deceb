// Breaking a text into display-string lines by a line budget.
#pragma once

#include "platform/types.h"

namespace rafilon {

TextArray get_arabic_text_lines(const Text& text, double budget);

}  // namespace rafilon
