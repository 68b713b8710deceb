// A fresh folder under the system's temporary folder, removed with everything
// in it at the end.
#pragma once

#include <string>

namespace rafilon {

class ScratchFolder {
  public:
    // PREFIX starts the folder's name; the path is empty when it cannot be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace rafilon
