// A keyboard nobody types on.
#pragma once

#include "platform/keyboard.h"

namespace rafilon {

class NullKeyboard : public Keyboard {
  public:
    bool Keyboard_ReturnKey_pressed() override { return false; }
    Text& keyboard_string() override { return typed_; }

  private:
    Text typed_;
};

}  // namespace rafilon
