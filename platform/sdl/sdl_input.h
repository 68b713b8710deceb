// Mouse and touch of a windowed run, both driving the first finger, and the
// keyboard: SDL's events between frames become the finger events and the key
// presses of the next frame.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/finger_events.h"
#include "platform/keys.h"

namespace rafilon {

class Canvas;

class SdlInput {
  public:
    explicit SdlInput(const Canvas& canvas);

    // Takes a mouse or touch event; the window's pixels become canvas units, and
    // the raw vertical position stays in window pixels.
    void handle(const SDL_Event& event);
    // The finger events gathered since the last call.
    std::vector<FingerEvent> take_events();
    // The key presses gathered since the last call.
    KeyPresses take_keys();

  private:
    void add(FingerEvent::Kind kind, float window_x, float window_y);

    const Canvas& canvas_;
    std::vector<FingerEvent> events_;
    KeyPresses keys_;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;  // a touch (not the mouse) holds the first finger
};

}  // namespace rafilon
