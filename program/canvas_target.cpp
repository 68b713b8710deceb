#include "program/canvas_target.h"

namespace rafilon {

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
