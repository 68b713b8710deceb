/*
 * Applies the return key to the keyboard's typed text, then hands that text to one of four
 * conversions picked by the two flags.
 */
#include "text/keyboard_text.h"

#include "text/display_string.h"

namespace rafilon {

Text keyboard_string_arabic(Keyboard& keyboard, bool with_haraka, bool arabic_only,
                            bool newline_allowed) {
    // Held by reference, so the edits below change the string keyboard_string() refers to.
    Text& typed = keyboard.keyboard_string();
    if (keyboard.Keyboard_ReturnKey_pressed()) {
        if (newline_allowed) {
            typed += U'\n';
        } else if (!typed.empty() && typed.back() == U'\n') {
            typed.pop_back();
        }
    }
    if (arabic_only) {
        return with_haraka ? convert_to_ar(typed) : convert_to_ar_without_haraka(typed);
    }
    return with_haraka ? convert_to_ar_eng(typed) : convert_to_ar_eng_without_haraka(typed);
}

}  // namespace rafilon
