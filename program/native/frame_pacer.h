// Holds a loop to 60 frames a second of real time, by the steady clock. It
// sleeps until just before a frame is due and waits out only the last fraction
// of a millisecond awake, so frames stay evenly spaced at little processor
// cost. After a long stall (a dragged window, a sleeping machine) it starts
// counting afresh rather than racing to catch up.
#pragma once

#include <chrono>

namespace rafilon {

class FramePacer {
  public:
    FramePacer();
    // Waits until the next frame is due.
    void wait_for_next_frame();

  private:
    std::chrono::steady_clock::time_point next_;
};

}  // namespace rafilon
