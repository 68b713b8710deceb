// The first finger, as the platform reports it for the current frame. Touch and
// mouse both drive it. The engine fills it in before each step call.
#pragma once

namespace rafilon {

struct Finger {
    float x = -1, y = -1;   // canvas units; the last known position while no finger is down
    float raw_y = -1;       // vertical position on the display, in display pixels
    bool pressed = false;   // went down in this frame
    bool held = false;      // is down in this frame (the press frame included)
    bool released = false;  // was lifted in this frame
};

}  // namespace rafilon
