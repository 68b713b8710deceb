#include "program/native/frame_pacer.h"

#include <thread>

namespace rafilon {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration frame = std::chrono::nanoseconds(1'000'000'000 / 60);
// A sleep can end this much after its deadline; the rest is waited out awake.
constexpr Clock::duration sleep_slack = std::chrono::microseconds(250);
constexpr int stall_frames = 15;

}  // namespace

FramePacer::FramePacer() : next_(Clock::now()) {}

void FramePacer::wait_for_next_frame() {
    next_ += frame;
    const Clock::time_point now = Clock::now();
    if (now > next_ + frame * stall_frames) {
        next_ = now;
        return;
    }
    if (next_ - now > sleep_slack) {
        std::this_thread::sleep_until(next_ - sleep_slack);
    }
    while (Clock::now() < next_) {
    }
}

}  // namespace rafilon
