// The typed text of the keyboard extension as a display string.
#pragma once

#include "platform/keyboard.h"

namespace rafilon {

// Takes the return key first: a newline is typed when NEWLINE_ALLOWED, else a
// newline just typed is taken back. The typed text stays in reading order.
Text keyboard_string_arabic(Keyboard& keyboard, bool with_haraka, bool arabic_only,
                            bool newline_allowed);

}  // namespace rafilon
