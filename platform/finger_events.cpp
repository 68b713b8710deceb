#include "platform/finger_events.h"

namespace rafilon {

namespace {
void move_to(Finger& finger, const FingerEvent& event) {
    if (event.x && event.y) {
        finger.x = *event.x;
        finger.y = *event.y;
    }
    if (event.raw_y) {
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
