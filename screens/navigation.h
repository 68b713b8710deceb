// Which screen is up. Screens ask to go to another one; the controller applies
// the request once the frame's drawing is done, so the new screen is drawn from
// the next frame on.
#pragma once

#include <optional>

#include "screens/screen_state.h"

namespace rafilon {

struct Navigation {
    void navigate_to(Screen screen) { requested = screen; }
    // Takes the screen asked for, if any.
    void apply_request() {
        if (requested) {
            state = *requested;
            requested.reset();
        }
    }

    Screen state = Screen::list;
    std::optional<Screen> requested;
};

}  // namespace rafilon
