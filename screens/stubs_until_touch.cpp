// Placeholder until touch, the drag scroll and the shared controls land.
#include "app/app.h"
#include "screens/drag_scroll.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

// These three pass on the finger's state as it stands, with no test of position.
bool left_mouse_realased(const App& app) {
    return app.p.finger.released;
}
bool left_mouse_pressed(const App& app) {
    return app.p.finger.pressed;
}
bool left_mouse(const App& app) {
    return app.p.finger.held;
}
// Reports no touch wherever the finger is, so a control that depends on it stays idle.
bool check_touch(const App&, double, double, double, double) {
    return false;
}
bool check_touch_gui(const App&, double, double, double, double) {
    return false;
}
void slide_ini(App&) {}
void slide_updatedown(App&) {}
bool slide_can_touch(const App&) {
    return false;
}
// Leaves the value it is given by reference unchanged.
void slide_update(App&, double&) {}
void draw_app_background(App&) {}
void back_from_about_setting(App&) {}

}  // namespace rafilon
