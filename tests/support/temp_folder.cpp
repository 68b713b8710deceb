#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace rafilon::testing {

TempFolder::TempFolder() {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / "rafilon-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rafilon::testing
