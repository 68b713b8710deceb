/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place, and deletes it
 * recursively when the object dies.
 */
#include "program/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace rafilon {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    }
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        // With an error_code a failed removal is reported here instead of thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace rafilon
