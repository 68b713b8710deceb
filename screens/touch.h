// Touch tests on the first finger. They keep no state.
#pragma once

namespace rafilon {

struct App;

bool left_mouse_realased(const App& app);
bool left_mouse_pressed(const App& app);
bool left_mouse(const App& app);
// Strictly inside: left < x < right and top < y < bottom, in canvas units.
bool check_touch(const App& app, double left, double top, double right, double bottom);
// check_touch on the WIDTH x HEIGHT rectangle centred at (x, y).
bool check_touch_centred(const App& app, double x, double y, double width, double height);
bool check_touch_gui(const App& app, double left, double top, double right, double bottom);

}  // namespace rafilon
