// The --script file of a headless run, read with a bound on its size, so that
// an endless source (a device, a pipe that never ends) fails instead of
// filling the memory.
#pragma once

#include <cstddef>
#include <string>

#include "platform/simulated/touch_script.h"

namespace rafilon {

// Far more than any run's script; a larger one is not a script.
constexpr std::size_t max_script_bytes = 4 << 20;

// Reads the script at PATH into SCRIPT: exit_code::ok; exit_code::failed when
// it cannot be read; exit_code::bad_usage when it is larger than
// max_script_bytes or a line is not an event. ERROR says why.
int read_script_file(const std::string& path, TouchScript& script, std::string& error);

}  // namespace rafilon
