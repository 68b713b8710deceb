// The keyboard's focus: the control that Tab and Shift+Tab have reached, by its
// label, through the controls a person acts on in the order of the `controls`
// list, and the ring drawn over it.
#pragma once

#include <string>

#include "platform/field_list.h"
#include "platform/graphics.h"
#include "screens/controls.h"

namespace rafilon {

#define RAFILON_KEY_FOCUS_FIELDS(FIELD) \
    FIELD(std::string, focused_control, {}) /* the label of the focused control; empty for none */

struct KeyFocus {
    RAFILON_KEY_FOCUS_FIELDS(RAFILON_DECLARE_FIELD)
};

// Moves the focus to the next (FORWARD) or the previous control of CONTROLS
// that a person acts on, going round at the ends; from none (or a control no
// longer shown) to the first or the last.
void move_focus(KeyFocus& focus, const ControlList& controls, bool forward);
// The focused control among CONTROLS; nullptr when none is.
const Control* focused_control(const KeyFocus& focus, const ControlList& controls);
// The ring over the focused control, in the art's gold.
void draw_focus_ring(Graphics& gfx, const KeyFocus& focus, const ControlList& controls);

}  // namespace rafilon
