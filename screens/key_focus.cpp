/*
 * Moves the keyboard's focus through the controls a person acts on and outlines the focused one.
 * The focus is stored as a label and looked up in the list given to each call, so it holds no
 * pointer into an old list. A label missing from the list draws no ring but stays stored until the
 * next move.
 */
#include "screens/key_focus.h"

#include <vector>

namespace rafilon {

namespace {

constexpr Colour ring_colour = make_colour(232, 196, 104);
constexpr int ring_width = 6;

}  // namespace

void move_focus(KeyFocus& focus, const ControlList& controls, bool forward) {
    std::vector<const Control*> reachable;
    int at = -1;
    for (const Control& control : controls) {
        if (!is_acted_on(control)) {
            continue;
        }
        if (at < 0 && control.label == focus.focused_control) {
            at = static_cast<int>(reachable.size());
        }
        reachable.push_back(&control);
    }
    if (reachable.empty()) {
        focus.focused_control.clear();
        return;
    }
    const int count = static_cast<int>(reachable.size());
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: from 0 of 5 it gives 4, the last.
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    focus.focused_control = reachable[static_cast<std::size_t>(next)]->label;
}

const Control* focused_control(const KeyFocus& focus, const ControlList& controls) {
    // Empty stands for no focus, so it must not match a control whose label is empty.
    if (focus.focused_control.empty()) {
        return nullptr;
    }
    for (const Control& control : controls) {
        if (is_acted_on(control) && control.label == focus.focused_control) {
            return &control;
        }
    }
    return nullptr;
}

void draw_focus_ring(Graphics& gfx, const KeyFocus& focus, const ControlList& controls) {
    const Control* control = focused_control(focus, controls);
    if (control == nullptr) {
        return;
    }
    // Nested outlines make a ring thicker than one line.
    for (int i = 0; i < ring_width; ++i) {
        // Each outline lies one unit further in, 0 to 5, so the ring stays within the control's
        // rectangle.
        const double d = i;
        const Rect& r = control->rect;
        gfx.draw_rectangle({r.left + d, r.top + d, r.right - d, r.bottom - d},
                           all_corners(ring_colour), 1, true);
    }
}

}  // namespace rafilon
