#include "screens/touch.h"

#include "app/app.h"
#include "screens/drag_scroll.h"

namespace rafilon {

namespace {

// The release of this frame, if no control has taken it yet; taking it when WANTED.
bool take_release(App& app, bool wanted) {
    if (!wanted || app.release_taken || !left_mouse_realased(app)) {
        return false;
    }
    app.release_taken = true;
    return true;
}

ControlTouch touch_control(App& app, const Rect& box, bool only_taps) {
    ControlTouch touch;
    touch.over = check_touch(app, box);
    touch.released = take_release(app, touch.over && (!only_taps || slide_can_touch(app)));
    return touch;
}

}  // namespace

bool left_mouse_realased(const App& app) {
    return app.finger->released;
}

bool left_mouse_pressed(const App& app) {
    return app.finger->pressed;
}

bool left_mouse(const App& app) {
    return app.finger->held;
}

bool check_touch(const App& app, double left, double top, double right, double bottom) {
    return check_touch(app, Rect{left, top, right, bottom});
}

bool check_touch(const App& app, const Rect& box) {
    return box.strictly_contains(app.finger->x, app.finger->y);
}

ControlTouch touch_button(App& app, const Rect& box) {
    return touch_control(app, box, false);
}

ControlTouch touch_tap(App& app, const Rect& box) {
    return touch_control(app, box, true);
}

bool release_outside(App& app, const Rect& box) {
    return take_release(app, !check_touch(app, box));
}

}  // namespace rafilon
