// Whole numbers written in Arabic-Indic digits (٠ … ٩), as UTF-8.
#pragma once

#include <string>

namespace rafilon {

// NUMBER (0 or more) in Arabic-Indic digits, at least WIDTH of them (leading zeros).
std::string arabic_digits(int number, int width = 1);

}  // namespace rafilon
