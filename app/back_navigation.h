// The one back of the app, shared by the phone's back gesture, the Escape key
// and the screens' own back controls: what it does on each screen, and how far
// the screen on show is from the list.
#pragma once

#include "app/app.h"

namespace rafilon {

// Does the back of the screen on show: an open menu closes; the reading screen
// goes back to the list as the menu's item does; the other screens go to the
// list as their back button does. False on the list, which has no back of its
// own: leaving the app from there is the platform's.
bool go_back(App& app);
// How many backs lead from what is on show to the list: 0 on the list, 1 on
// another screen, 2 on the reading screen with its menu open.
int back_depth(const App& app);

}  // namespace rafilon
