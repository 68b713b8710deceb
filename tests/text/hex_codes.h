// Display strings as the upper-case hex lists rafilon-text prints, so that a
// failing comparison shows readable codes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/types.h"

namespace rafilon::testing {

inline std::string hex(const Text& text) {
    std::string out;
    char digits[16];
    for (char32_t c : text) {
        std::snprintf(digits, sizeof digits, "%s%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        out += digits;
    }
    return out;
}

}  // namespace rafilon::testing
