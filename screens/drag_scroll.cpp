#include "screens/drag_scroll.h"

#include <algorithm>
#include <cmath>

namespace rafilon {

namespace {

constexpr double overscroll = 200;
constexpr double spring_keep = 0.8;  // each settling frame keeps 80 % of the distance left
constexpr double ease_step = 0.12;   // each easing frame goes 12 % of the distance left
constexpr double settled_distance = 0.5;

// 0.2 of the way from the scroll position to 80 below it.
double content_offset(double position) {
    return position + 16;
}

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
    scroll._y_slide = content_offset(scroll.ytem);
}

bool slide_can_touch(const DragScroll& scroll) {
    return std::abs(scroll.can_click - scroll._y_slide) < 4;
}

bool slide_settled(const DragScroll& scroll) {
    return scroll.ytem <= settled_distance &&
           scroll.ytem >= -scroll.limite_abajo - settled_distance;
}

bool slide_ease_toward(DragScroll& scroll, double target) {
    const double wanted =
        std::clamp(target - content_offset(0), std::min(-scroll.limite_abajo, 0.0), 0.0);
    scroll.ytem += (wanted - scroll.ytem) * ease_step;
    const bool there = std::abs(wanted - scroll.ytem) < settled_distance;
    if (there) {
        scroll.ytem = wanted;
    }
    scroll._y_slide = content_offset(scroll.ytem);
    return there;
}

}  // namespace rafilon
