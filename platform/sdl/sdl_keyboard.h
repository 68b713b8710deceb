// The keyboard of a windowed run: typed text from SDL's text input, and the
// return key.
#pragma once

#include <SDL.h>

#include "platform/keyboard.h"

namespace rafilon {

class SdlKeyboard : public Keyboard {
  public:
    // Takes the keyboard's events between frames.
    void handle(const SDL_Event& event);
    // Before each frame: the return key counts in the frame after it was pressed.
    void next_frame();

    bool Keyboard_ReturnKey_pressed() override { return return_pressed_; }
    Text& keyboard_string() override { return typed_; }

  private:
    Text typed_;
    bool return_seen_ = false;
    bool return_pressed_ = false;
};

}  // namespace rafilon
