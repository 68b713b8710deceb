// Numbers in Arabic-Indic digits, and display strings of texts that hold them.
#pragma once

#include <string>

#include "platform/types.h"

namespace rafilon {

// TEXT with its ASCII digits as Arabic-Indic ones and each "." as the Arabic
// decimal separator, UTF-8.
std::string arabic_indic(const std::string& text);
// The display string of TEXT (as convert_to_ar_eng) with each of its numbers
// in Arabic-Indic digits (times with their ":" too) read left to right, as
// numbers are, not reversed like the letters around them.
Text display_with_numbers(const Text& text);

}  // namespace rafilon
