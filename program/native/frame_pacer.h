// Holds a loop to 60 frames a second of real time, by the performance counter.
// After a long stall (a dragged window, a sleeping machine) it starts counting
// afresh rather than racing to catch up.
#pragma once

#include <cstdint>

namespace rafilon {

class FramePacer {
  public:
    FramePacer();
    // Waits until the next frame is due.
    void wait_for_next_frame();

  private:
    std::uint64_t ticks_per_frame_;
    std::uint64_t next_;
};

}  // namespace rafilon
