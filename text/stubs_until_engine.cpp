// Placeholder until the text engine lands: texts pass through unchanged.
#include "app/app.h"
#include "text/display_string.h"
#include "text/line_breaking.h"
#include "text/wrapped_text.h"

namespace rafilon {

Text convert_to_ar_eng(const Text& text) { return text; }
Text convert_to_ar(const Text& text) { return text; }
Text convert_to_ar_without_haraka(const Text& text) { return text; }
Text convert_to_ar_eng_without_haraka(const Text& text) { return text; }
// Ignores the budget and gives exactly one line, even for an empty text or one with newlines in
// it.
TextArray get_arabic_text_lines(const Text& text, double) { return {text}; }
// Draws nothing and reads none of its arguments, so a call has no visible effect.
void draw_wrapped_arabic_string(App&, double, double, double, double, double, const TextArray&,
                                double, Colour, Colour, Colour, Colour, double) {}

}  // namespace rafilon
