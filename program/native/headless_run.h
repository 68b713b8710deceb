// A run of the app without a window: the launch screen until its gate opens,
// then exactly `frames` frames of the main screen, then the game-end call.
// Nothing reaches the real system but the real audio player when asked for,
// and only then does the run wait for real time: 60 frames a second, so that
// what plays is heard. SIGINT or SIGTERM ends the run after its current frame,
// with the game-end call.
#pragma once

#include <ostream>

#include "program/exit_codes.h"
#include "program/headless_options.h"

namespace rafilon {

// Runs the app as OPTIONS say; messages go to ERR. Returns the exit code
// (goal_not_reached for a run that a signal ended early).
int run_headless(const HeadlessOptions& options, std::ostream& err);

}  // namespace rafilon
