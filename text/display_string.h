// Turning logical text into display strings: left-to-right drawing order with
// Arabic letters in their contextual forms, U+06E6 at both ends.
#pragma once

#include "platform/types.h"

namespace rafilon {

Text convert_to_ar_eng(const Text& text);
Text convert_to_ar(const Text& text);
Text convert_to_ar_without_haraka(const Text& text);
Text convert_to_ar_eng_without_haraka(const Text& text);

}  // namespace rafilon
