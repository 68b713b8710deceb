#include "screens/drag_scroll.h"

#include <cmath>

#include "app/app.h"
#include "screens/touch.h"

namespace rafilon {

namespace {

constexpr double overscroll = 200;
constexpr double spring_keep = 0.8;  // each settling frame keeps 80 % of the distance left

// Follows the finger, or springs POSITION back into its limits once the finger is up.
// The finger's raw vertical position is in display pixels, so the content moves one
// canvas unit per display pixel of travel.
void follow_finger(App& app, double& position) {
    const double raw_y = app.finger->raw_y;
    if (left_mouse_pressed(app)) {
        app.can_click = app._y_slide;
        app.drag_x = raw_y;
        app.verifica = 0;
    }
    if (left_mouse(app) && position < overscroll &&
        std::abs(position) <= app.limite_abajo + overscroll) {
        position += raw_y - app.drag_x;
        app.drag_x = raw_y;
    }
    if (left_mouse_realased(app)) {
        app.verifica = 1;
    }
    if (is_set(app.verifica)) {
        if (position >= 0) {
            position *= spring_keep;
        }
        if (position < -app.limite_abajo) {
            position = -app.limite_abajo + (position + app.limite_abajo) * spring_keep;
        }
    }
}

}  // namespace

void slide_ini(App& app) {
    app.ytem = 300;
    app._y_slide = 0;
    app.drag_x = 0;
    app.verifica = 1;
    app.can_click = 0;
    app.limite_abajo = 0;
}

void slide_updatedown(App& app) {
    follow_finger(app, app.ytem);
    // 0.2 of the way from the scroll position to 80 below it.
    app._y_slide = app.ytem + 16;
}

bool slide_can_touch(const App& app) {
    return std::abs(app.can_click - app._y_slide) < 4;
}

void slide_update(App& app, double& own_y) {
    follow_finger(app, own_y);
    app._y_slide = 4 - own_y;
}

}  // namespace rafilon
