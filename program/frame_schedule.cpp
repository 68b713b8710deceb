#include "program/frame_schedule.h"

namespace rafilon {

int FrameSchedule::frames_due(double now_ms) {
    if (!next_ms_ || now_ms > *next_ms_ + stall_frames * frame_ms) {
        next_ms_ = now_ms + frame_ms;
        return 1;
    }
    int due = 0;
    while (due < catch_up && now_ms + early_ms >= *next_ms_) {
        *next_ms_ += frame_ms;
        ++due;
    }
    // Frames still owed after the catch-up are dropped rather than raced through.
    if (now_ms + early_ms >= *next_ms_) {
        next_ms_ = now_ms + frame_ms;
    }
    return due;
}

}  // namespace rafilon
