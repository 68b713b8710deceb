/*
 * Steps and draws the engine even when the frame is not shown; only present() is skipped.
 */
#include "program/frame.h"

namespace rafilon {

void run_frame(Engine& engine, FrameTarget& target, Shown shown) {
    const Finger& finger = target.take_input();
    engine.run_frame(finger, target.take_keys());
    target.draw_over();
    if (shown == Shown::yes) {
        target.present();
    }
}

}  // namespace rafilon
