// SIGINT and SIGTERM as a request to stop: while a StopSignals lives, either
// signal is noted instead of ending the process, so that a run can stop after
// its current frame and end as it should (the game-end call, its files closed).
// One lives at a time.
#pragma once

namespace rafilon {

class StopSignals {
  public:
    StopSignals();   // takes the two signals over
    ~StopSignals();  // gives them back to the handlers they had
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The number of the signal received, or 0.
    int received() const;
};

}  // namespace rafilon
