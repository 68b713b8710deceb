// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <filesystem>  // the suites that use the folder work on its paths
#include <string>

#include "program/scratch_folder.h"

namespace rafilon::testing {

class TempFolder : public ScratchFolder {
  public:
    // Throws when the folder cannot be made.
    TempFolder();
    std::string file(const std::string& name) const { return path() + "/" + name; }
};

}  // namespace rafilon::testing
