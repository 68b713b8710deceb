// The key presses of a frame, beside its finger: the few keys the app acts on,
// whatever device they come from.
#pragma once

#include <vector>

namespace rafilon {

enum class Key {
    tab,        // to the next control
    shift_tab,  // to the previous control
    enter,      // acts on the focused control
    space,      // acts on the focused control; with none, pauses or resumes the recitation
    back,       // the screen's own back (Escape, a phone's back gesture)
    left,       // seeks five seconds back
    right,      // seeks five seconds on
};

using KeyPresses = std::vector<Key>;

}  // namespace rafilon
