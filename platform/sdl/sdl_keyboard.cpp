/*
 * Appends typed text to one growing string and holds a return press for one frame.
 */
#include "platform/sdl/sdl_keyboard.h"
#include "platform/utf8.h"

namespace rafilon {

void SdlKeyboard::handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        typed_ += from_utf8(event.text.text);
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
               (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
        return_seen_ = true;
    }
}

void SdlKeyboard::next_frame() {
    // Several presses between two frames count as one, and key repeats count for nothing.
    return_pressed_ = return_seen_;
    return_seen_ = false;
}

}  // namespace rafilon
