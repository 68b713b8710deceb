/*
 * Turns the empty path of a folder that could not be made into an exception.
 */
#include "tests/support/temp_folder.h"

#include <stdexcept>

namespace rafilon::testing {

TempFolder::TempFolder() : ScratchFolder("rafilon-test") {
    if (path().empty()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

}  // namespace rafilon::testing
