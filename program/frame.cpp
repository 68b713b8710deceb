#include "program/frame.h"

namespace rafilon {

void run_frame(Engine& engine, FrameTarget& target, Shown shown) {
    engine.run_frame(target.take_input());
    target.draw_over();
    if (shown == Shown::yes) {
        target.present();
    }
}

}  // namespace rafilon
