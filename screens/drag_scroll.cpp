#include "screens/drag_scroll.h"

#include <cmath>

namespace rafilon {

namespace {

constexpr double overscroll = 200;
constexpr double spring_keep = 0.8;  // each settling frame keeps 80 % of the distance left

// Follows the finger, or springs the scroll position back into its limits once
// the finger is up. The finger's raw vertical position is in display pixels, so
// the content moves one canvas unit per display pixel of travel.
void follow_finger(DragScroll& scroll, const Finger& finger) {
    double& position = scroll.ytem;
    const double raw_y = finger.raw_y;
    if (finger.pressed) {
        scroll.can_click = scroll._y_slide;
        scroll.drag_x = raw_y;
        scroll.verifica = false;
    }
    if (finger.held && position < overscroll &&
        std::abs(position) <= scroll.limite_abajo + overscroll) {
        position += raw_y - scroll.drag_x;
        scroll.drag_x = raw_y;
    }
    if (finger.released) {
        scroll.verifica = true;
    }
    if (scroll.verifica) {
        if (position >= 0) {
            position *= spring_keep;
        }
        if (position < -scroll.limite_abajo) {
            position = -scroll.limite_abajo + (position + scroll.limite_abajo) * spring_keep;
        }
    }
}

}  // namespace

void slide_ini(DragScroll& scroll) {
    scroll = DragScroll{};
}

void slide_updatedown(DragScroll& scroll, const Finger& finger) {
    follow_finger(scroll, finger);
    // 0.2 of the way from the scroll position to 80 below it.
    scroll._y_slide = scroll.ytem + 16;
}

bool slide_can_touch(const DragScroll& scroll) {
    return std::abs(scroll.can_click - scroll._y_slide) < 4;
}

}  // namespace rafilon
