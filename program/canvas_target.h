// The target of a run on a real canvas (the window, the browser's page): SDL's
// mouse and touch events drive the finger, its key events the key presses, and
// each frame's draw list is drawn onto the canvas and presented. Each frame is
// drawn knowing the screen's extent around the canvas.
#pragma once

#include <SDL.h>

#include <functional>
#include <utility>

#include "platform/finger_events.h"
#include "platform/graphics.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_input.h"
#include "program/frame.h"

namespace rafilon {

class CanvasTarget : public FrameTarget {
  public:
    // DRAW_OVER draws what the target's devices show over the app into GFX.
    CanvasTarget(Canvas& canvas, Graphics& gfx, std::function<void()> draw_over = {})
        : canvas_(canvas), gfx_(gfx), input_(canvas), draw_over_(std::move(draw_over)) {}

    // An SDL event taken between frames.
    void handle(const SDL_Event& event) { input_.handle(event); }

    // A key press that comes from elsewhere than SDL (the page's back gesture).
    void press(Key key) { pressed_.push_back(key); }

    const Finger& take_input() override;
    KeyPresses take_keys() override;
    void draw_over() override;
    void present() override;

  private:
    Canvas& canvas_;
    Graphics& gfx_;
    SdlInput input_;
    FingerTracker touch_;
    KeyPresses pressed_;
    std::function<void()> draw_over_;
};

}  // namespace rafilon
