// An output file of a run (a picture, a state dump) that appears whole under
// its name or not at all: it is written under a temporary name beside it and
// renamed over it once complete, so a stop or a full disk never leaves a
// cut-off file there nor spoils the file it would have replaced.
#pragma once

#include <functional>
#include <string>

namespace rafilon {

// Calls WRITE with the path to write to, then puts what it wrote at PATH.
// A path that names something other than a regular file (a device, a pipe) is
// written directly. False, with nothing changed at PATH, when WRITE fails or
// the file cannot be put in place.
bool write_output_file(const std::string& path,
                       const std::function<bool(const std::string& where)>& write);

}  // namespace rafilon
