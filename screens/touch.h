// Touch on the first finger: the plain tests, and the one behaviour every
// control reacts by.
#pragma once

#include "platform/rect.h"

namespace rafilon {

struct App;

bool left_mouse_realased(const App& app);
bool left_mouse_pressed(const App& app);
bool left_mouse(const App& app);
// Strictly inside: left < x < right and top < y < bottom, in canvas units.
bool check_touch(const App& app, double left, double top, double right, double bottom);
bool check_touch(const App& app, const Rect& box);

// What the first finger does to one control in this frame.
struct ControlTouch {
    bool over = false;      // strictly inside the control's rectangle
    bool released = false;  // lifted inside it in this frame: the control acts
};

// A control is told of a release inside its rectangle, wherever the finger went
// down and however far it moved. The first control told of a release takes it:
// the others that test the finger later in the frame are told of none.
ControlTouch touch_button(App& app, const Rect& box);
// As touch_button, but a drag is not a tap: the release counts only while the
// content has moved less than 4 units since the press (slide_can_touch).
ControlTouch touch_tap(App& app, const Rect& box);
// True when the finger is lifted in this frame outside BOX (its edges count as
// outside) and no control has taken the release; it then takes it.
bool release_outside(App& app, const Rect& box);

}  // namespace rafilon
