#include "screens/touch.h"

#include <utility>

namespace rafilon {

void Ui::begin_frame(const Finger& frame_finger) {
    finger = frame_finger;
    controls.clear();
    press_placed = false;
    release_taken = false;
    // A new press starts over; with no finger down nobody owns one.
    if (finger.pressed || (!finger.held && !finger.released)) {
        pressed_control.clear();
    }
}

bool left_mouse_realased(const Ui& ui) {
    return ui.finger.released;
}

bool left_mouse_pressed(const Ui& ui) {
    return ui.finger.pressed;
}

bool left_mouse(const Ui& ui) {
    return ui.finger.held;
}

bool check_touch(const Ui& ui, const Rect& box) {
    return box.strictly_contains(ui.finger.x, ui.finger.y);
}

namespace {

// A label as a screen reader says it: without the spaces around it.
std::string spoken(const std::string& label) {
    const std::size_t first = label.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    return label.substr(first, label.find_last_not_of(' ') - first + 1);
}

// MAY_ACT false: the control is told of no release, and leaves it to others.
ControlTouch touch_with(Ui& ui, Control control, bool may_act) {
    control.label = spoken(control.label);
    ui.controls.push_back(control);
    ControlTouch touch;
    // Pressed only while a finger is on it: the look ends with the touch.
    touch.over = check_touch(ui, control.rect) && (left_mouse(ui) || left_mouse_realased(ui));
    if (touch.over && left_mouse_pressed(ui) && !ui.press_placed) {
        ui.press_placed = true;
        ui.pressed_control = control.label;
    }
    const bool owns_press = !ui.pressed_control.empty() && ui.pressed_control == control.label;
    if (touch.over && owns_press && may_act && left_mouse_realased(ui) && !ui.release_taken) {
        ui.release_taken = true;
        touch.released = true;
    }
    // A slider's release needs a place on it: it is not tapped by its label.
    if (!ui.activated.empty() && ui.activated == control.label &&
        control.role != ControlRole::slider && !ui.release_taken) {
        ui.activated.clear();
        ui.release_taken = true;
        touch.released = true;
    }
    return touch;
}

Control button(const std::string& label, const Rect& box) {
    Control control;
    control.label = label;
    control.rect = box;
    return control;
}

}  // namespace

ControlTouch touch_control(Ui& ui, const Control& control) {
    return touch_with(ui, control, true);
}

ControlTouch touch_button(Ui& ui, const std::string& label, const Rect& box) {
    return touch_with(ui, button(label, box), true);
}

ControlTouch touch_tap(Ui& ui, const std::string& label, const Rect& box, bool tap_still) {
    return touch_with(ui, button(label, box), tap_still);
}

void declare_text(Ui& ui, ControlRole role, const std::string& label, const Rect& box) {
    Control text;
    text.role = role;
    text.label = label;
    text.rect = box;
    declare_text(ui, std::move(text));
}

void declare_text(Ui& ui, Control text) {
    text.label = spoken(text.label);
    ui.controls.push_back(std::move(text));
}

bool release_outside(Ui& ui, const Rect& box) {
    if (ui.release_taken || !left_mouse_realased(ui) || check_touch(ui, box)) {
        return false;
    }
    ui.release_taken = true;
    return true;
}

}  // namespace rafilon
