// The app steps at 60 frames a second; a browser calls back at the display's
// own rate (60, 90, 120 Hz or, to save power, 30). The schedule says at each
// callback how many frames are due, so that the app runs at the same speed on
// every display.
#pragma once

#include <optional>

namespace rafilon {

class FrameSchedule {
  public:
    static constexpr double frame_ms = 1000.0 / 60;
    // A callback this early still runs the frame, so that a 60 Hz display whose
    // callbacks jitter runs exactly one frame at each.
    static constexpr double early_ms = frame_ms / 4;
    // Frames one callback runs at most to catch up, as on a 30 Hz display.
    static constexpr int catch_up = 4;
    // After a longer stall (a hidden tab) the count starts afresh.
    static constexpr int stall_frames = 15;

    // The frames due at a callback at NOW_MS; the first callback runs one.
    int frames_due(double now_ms);

  private:
    std::optional<double> next_ms_;  // when the next frame is due
};

}  // namespace rafilon
