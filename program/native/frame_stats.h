// What a windowed run's frames cost, told once a second: frames drawn in that
// second and the process's processor time per frame (all its threads).
#pragma once

#include <chrono>
#include <ostream>

namespace rafilon {

class FrameStats {
  public:
    explicit FrameStats(std::ostream& out);
    // Counts a frame; once a second of real time has passed, writes a line
    // "stats: F fps, C ms processor a frame (P core)".
    void frame_done();

  private:
    std::ostream& out_;
    std::chrono::steady_clock::time_point since_;
    double processor_since_;  // seconds
    int frames_ = 0;
};

}  // namespace rafilon
