// An object of the engine: a create call once, a step and a draw call every
// frame, a game-end call, and one asynchronous event call per reported event.
// The step and draw calls get the frame's finger, the key call its key presses.
#pragma once

#include "platform/async_event.h"
#include "platform/keys.h"
#include "platform/touch.h"

namespace rafilon {

class EngineObject {
  public:
    virtual ~EngineObject() = default;
    virtual void create() = 0;
    // The frame's key presses, before its step call; none while an ad covers the screen.
    virtual void key_presses(const KeyPresses& /*keys*/) {}
    virtual void step(const Finger& finger) = 0;
    virtual void draw(const Finger& finger) = 0;
    virtual void game_end() = 0;
    virtual void async_event(const AsyncEvent& event) = 0;
    // True once the object wants the engine to move on to the next object.
    virtual bool done() const { return false; }
    // The object's own rotation angle, in degrees.
    double image_angle = 0;
};

}  // namespace rafilon
