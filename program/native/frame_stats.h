// What a windowed run's frames cost, told once a second: frames drawn in that
// second and the process's processor time per frame (all its threads); and
// once, how long after the program started the main screen's first frame was
// shown.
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
    // Writes "stats: main screen shown M ms after start (at T)", T the wall
    // clock in seconds, for a script to measure from before its exec.
    void main_screen_shown();

  private:
    std::ostream& out_;
    std::chrono::steady_clock::time_point since_;
    double processor_since_;  // seconds
    int frames_ = 0;
};

}  // namespace rafilon
