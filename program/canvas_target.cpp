/*
 * Feeds a frame from SDL's gathered input and draws its finished draw list on the canvas.
 */
#include "program/canvas_target.h"

namespace rafilon {

const Finger& CanvasTarget::take_input() {
    gfx_.set_screen(canvas_.screen());
    return touch_.next_frame(input_.take_events());
}

KeyPresses CanvasTarget::take_keys() {
    KeyPresses keys = input_.take_keys();
    keys.insert(keys.end(), pressed_.begin(), pressed_.end());
    // Cleared once handed over, so that a press() reaches only one frame.
    pressed_.clear();
    return keys;
}

void CanvasTarget::draw_over() {
    if (draw_over_) {
        draw_over_();
    }
}

void CanvasTarget::present() {
    canvas_.begin_frame();
    canvas_.draw(gfx_.commands());
    canvas_.present();
}

}  // namespace rafilon
