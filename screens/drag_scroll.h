// The one drag scroll of the app: content follows the finger and springs back.
// Its offset moves the list's buttons and the surah's lines.
#pragma once

#include "platform/field_list.h"
#include "platform/touch.h"

namespace rafilon {

#define RAFILON_DRAG_SCROLL_FIELDS(FIELD)                                              \
    FIELD(double, ytem, 300)       /* scroll position */                               \
    FIELD(double, _y_slide, 0)     /* content offset added to every scrolled item */   \
    FIELD(double, drag_x, 0)       /* raw y last taken into the scroll position */     \
    FIELD(bool, verifica, true)    /* set while springing back */                      \
    FIELD(double, can_click, 0)    /* content offset when the finger last went down */ \
    FIELD(double, limite_abajo, 0) /* scroll limit, set by the step call every frame */

struct DragScroll {
    RAFILON_DRAG_SCROLL_FIELDS(RAFILON_DECLARE_FIELD)
};

void slide_ini(DragScroll& scroll);
void slide_updatedown(DragScroll& scroll, const Finger& finger);
// The tap test: the content offset moved by less than 4 since the press.
bool slide_can_touch(const DragScroll& scroll);
// True when the content is not springing back: its position lies within its limits.
bool slide_settled(const DragScroll& scroll);
// Moves the content a step of the way toward the offset TARGET (a _y_slide),
// kept within the limits the spring holds it to, for a scroll no finger is
// on; true once it is there.
bool slide_ease_toward(DragScroll& scroll, double target);

}  // namespace rafilon
