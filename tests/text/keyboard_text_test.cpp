/*
 * Calls keyboard_string_arabic on a keyboard set by hand and checks both the display string it
 * returns and the typed text, which it edits in place.
 */
#include "text/keyboard_text.h"

#include <gtest/gtest.h>

#include "text/display_string.h"

namespace rafilon {
namespace {

// `typed` is handed out by reference, so a newline added or removed by one call is still so at the
// next.
struct ReturnKeyboard : Keyboard {
    bool Keyboard_ReturnKey_pressed() override { return pressed; }
    Text& keyboard_string() override { return typed; }
    bool pressed = true;
    Text typed;
};

TEST(KeyboardText, TheReturnKeyTypesOrTakesBackANewline) {
    ReturnKeyboard keyboard;
    keyboard.typed = Text{0x628, '1', '2'};
    EXPECT_EQ(keyboard_string_arabic(keyboard, true, false, true),
              convert_to_ar_eng(Text{0x628, '1', '2', '\n'}));
    EXPECT_EQ(keyboard.typed, (Text{0x628, '1', '2', '\n'}));

    // The first flag chooses the haraka handling, the second leaves Latin letters out, and the
    // third adds a newline when true or takes one off when false.
    EXPECT_EQ(keyboard_string_arabic(keyboard, false, true, false),
              convert_to_ar_without_haraka(Text{0x628, '1', '2'}));
    EXPECT_EQ(keyboard.typed, (Text{0x628, '1', '2'}));

    // With the key up the third flag changes nothing, so both calls see the same text.
    keyboard.pressed = false;
    EXPECT_EQ(keyboard_string_arabic(keyboard, true, true, true),
              convert_to_ar(Text{0x628, '1', '2'}));
    EXPECT_EQ(keyboard_string_arabic(keyboard, false, false, true),
              convert_to_ar_eng_without_haraka(Text{0x628, '1', '2'}));
}

}  // namespace
}  // namespace rafilon
