// Touch on the first finger, and the one behaviour every control reacts by: a
// control declares itself (role, label, rectangle) in each frame it is shown,
// tests the finger and learns whether it acts. A press belongs to the control
// it began on: only that control acts on the release, and only when the finger
// is lifted inside it.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/rect.h"
#include "platform/touch.h"
#include "screens/controls.h"

namespace rafilon {

// The screens' frame context: the drawing, the finger, who owns the press, and
// the list of what is on screen.
struct Ui {
    explicit Ui(Graphics& graphics) : gfx(graphics) {}

    // Starts a frame with this frame's finger: the list of controls starts empty.
    void begin_frame(const Finger& frame_finger);

    Graphics& gfx;
    Finger finger;
    ControlList controls;
    // The label of the control the held finger went down on; empty when none.
    std::string pressed_control;
    bool press_placed = false;   // a control has taken this frame's press
    bool release_taken = false;  // a control has acted on this frame's release
    // The label of a control asked to act as if tapped (the keyboard, a screen
    // reader); the first declared control with that label takes it. Kept across
    // begin_frame: the controller sets it before the draw and clears it after.
    std::string activated;
};

bool left_mouse_realased(const Ui& ui);
bool left_mouse_pressed(const Ui& ui);
bool left_mouse(const Ui& ui);
// Strictly inside: left < x < right and top < y < bottom, in canvas units.
bool check_touch(const Ui& ui, const Rect& box);

// What the first finger does to one control in this frame.
struct ControlTouch {
    bool over = false;      // a finger down, or lifted in this frame, strictly inside it
    bool released = false;  // lifted inside it in this frame after a press on it: it acts
};

// Declares CONTROL and tests the finger against its rectangle. The first
// control told of a release takes it: the others in the frame are told of none.
ControlTouch touch_control(Ui& ui, const Control& control);
// As touch_control for a plain button.
ControlTouch touch_button(Ui& ui, const std::string& label, const Rect& box);
// As touch_button, but a drag is not a tap: the control acts on the release
// only while TAP_STILL (the content has not moved since the press), and
// otherwise leaves the release to the controls after it.
ControlTouch touch_tap(Ui& ui, const std::string& label, const Rect& box, bool tap_still);
// Lists a text or heading, which no finger acts on.
void declare_text(Ui& ui, ControlRole role, const std::string& label, const Rect& box);
void declare_text(Ui& ui, Control text);
// True when the finger is lifted in this frame outside BOX (its edges count as
// outside) and no control has taken the release; it then takes it.
bool release_outside(Ui& ui, const Rect& box);

}  // namespace rafilon
