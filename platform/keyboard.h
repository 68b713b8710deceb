// The keyboard extension and the platform's typed-text buffer.
#pragma once

#include "platform/types.h"

namespace rafilon {

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // True in the frame in which the return key was pressed.
    virtual bool Keyboard_ReturnKey_pressed() = 0;
    // The characters typed so far, in reading order.
    virtual Text& keyboard_string() = 0;
};

}  // namespace rafilon
