// Reals as text, written out here because not every standard library has the
// floating-point conversions of <charconv> (the browser build's has none).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rafilon {

// A finite real in decimal notation that fills the whole of TEXT: an optional
// leading minus, digits with an optional point, an optional exponent. No
// spaces, no plus sign, no hexadecimal, no infinity or NaN; none for a value
// beyond the range of a double.
std::optional<double> parse_decimal_real(std::string_view text);

// The shortest text that reads back as the same number: 0.3 is "0.3", 1 is "1".
std::string format_real(double value);

}  // namespace rafilon
