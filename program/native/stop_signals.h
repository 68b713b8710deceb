// SIGINT, SIGTERM and SIGHUP as a request to stop: while a StopSignals lives,
// each is noted instead of ending the process, so that a run can stop after
// its current frame and end as it should (the game-end call, its files closed,
// its temporary folders removed). They may nest (a tour around its runs): a
// signal noted stays noted until the outermost one ends.
#pragma once

#include <memory>

namespace rafilon {

class StopSignals {
  public:
    StopSignals();   // takes the three signals over
    ~StopSignals();  // gives them back to the handlers they had
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The number of the signal received, or 0.
    int received() const;

  private:
    struct Handlers;
    std::unique_ptr<Handlers> previous_;
};

}  // namespace rafilon
