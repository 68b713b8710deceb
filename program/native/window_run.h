// A windowed run: the app in its portrait window at 60 frames a second until
// the window is closed.
#pragma once

#include <ostream>

#include "program/native/headless_run.h"
#include "program/native/run_options.h"

namespace rafilon {

// FOLDERS gives the share, data and audio folders. Returns the exit code.
int run_window(const WindowOptions& window, const HeadlessOptions& folders, std::ostream& err);

}  // namespace rafilon
