// One frame of a run, the same on every target: the finger and the key presses
// that the target's input makes, the engine's step and draw calls, what the
// target's devices draw over the app, then the frame's drawing shown.
#pragma once

#include "platform/engine.h"
#include "platform/keys.h"
#include "platform/touch.h"

namespace rafilon {

// Where a run's input comes from and where its drawing goes.
class FrameTarget {
  public:
    virtual ~FrameTarget() = default;
    // The first finger in this frame, from the input gathered since the last one.
    virtual const Finger& take_input() = 0;
    // The key presses since the last frame.
    virtual KeyPresses take_keys() { return {}; }
    // After the draw call: what the target's devices draw over the app.
    virtual void draw_over() {}
    // Shows the frame's drawing.
    virtual void present() = 0;
};

enum class Shown { yes, no };

// SHOWN says whether this frame's drawing is presented: a target that runs
// several frames in one display update shows only the last.
void run_frame(Engine& engine, FrameTarget& target, Shown shown = Shown::yes);

}  // namespace rafilon
