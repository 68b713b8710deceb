#include "screens/touch.h"

#include "app/app.h"

namespace rafilon {

namespace {
bool strictly_inside(double x, double y, double left, double top, double right, double bottom) {
    return left < x && x < right && top < y && y < bottom;
}
}  // namespace

bool left_mouse_realased(const App& app) {
    return app.p.finger.released;
}

bool left_mouse_pressed(const App& app) {
    return app.p.finger.pressed;
}

bool left_mouse(const App& app) {
    return app.p.finger.held;
}

bool check_touch(const App& app, double left, double top, double right, double bottom) {
    return strictly_inside(app.p.finger.x, app.p.finger.y, left, top, right, bottom);
}

bool check_touch_centred(const App& app, double x, double y, double width, double height) {
    return check_touch(app, x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

bool check_touch_gui(const App& app, double left, double top, double right, double bottom) {
    return strictly_inside(app.p.finger.gui_x, app.p.finger.gui_y, left, top, right, bottom);
}

}  // namespace rafilon
