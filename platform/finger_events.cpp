#include "platform/finger_events.h"

#include <algorithm>
#include <cmath>

#include "platform/types.h"

namespace rafilon {

namespace {

// A position off the canvas is taken at its edge; one that is not a finite
// number leaves the finger where it was, so the state never holds one.
void move_to(Finger& finger, const FingerEvent& event) {
    if (event.x && event.y && std::isfinite(*event.x) && std::isfinite(*event.y)) {
        finger.x = std::clamp(*event.x, 0.0f, static_cast<float>(canvas_width));
        finger.y = std::clamp(*event.y, 0.0f, static_cast<float>(canvas_height));
    }
    if (event.raw_y && std::isfinite(*event.raw_y)) {
        finger.raw_y = *event.raw_y;
    }
}

}  // namespace

const Finger& FingerTracker::next_frame(const std::vector<FingerEvent>& events) {
    finger_.pressed = false;
    finger_.released = false;
    for (const FingerEvent& event : events) {
        move_to(finger_, event);
        switch (event.kind) {
            case FingerEvent::Kind::down:
                finger_.pressed = finger_.pressed || !down_;
                down_ = true;
                break;
            case FingerEvent::Kind::up:
                finger_.released = finger_.released || down_;
                down_ = false;
                break;
            case FingerEvent::Kind::move:
                break;
        }
    }
    finger_.held = down_ || finger_.pressed;
    return finger_;
}

}  // namespace rafilon
