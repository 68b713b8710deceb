// Turning logical text into display strings: left-to-right drawing order with
// Arabic letters in their contextual forms, U+06E6 at both ends.
#pragma once

#include "platform/text_lines.h"
#include "platform/types.h"

namespace rafilon {

// The conversion the app uses everywhere: harakat recognised, Latin letters and
// ASCII digits kept as runs in reading order, "(" and ")" exchanged.
Text convert_to_ar_eng(const Text& text);
// Adds convert_to_ar_eng of the piece [FIRST, LAST) of a larger text to LINES.
void add_piece_to_ar_eng(const char32_t* first, const char32_t* last, TextLines& lines);
// Harakat recognised; Latin letters left out, digits reversed like letters.
Text convert_to_ar(const Text& text);
// As convert_to_ar with no code taken as a haraka.
Text convert_to_ar_without_haraka(const Text& text);
// Latin runs kept, digits reversed, no code taken as a haraka.
Text convert_to_ar_eng_without_haraka(const Text& text);

// Every "_" read as a space, then convert_to_ar_eng.
Text get_names(const Text& text);
Text string_reverse(const Text& text);

}  // namespace rafilon
