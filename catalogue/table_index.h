// Turning a real index into a position in a table without reading past it.
#pragma once

#include <cstddef>
#include <optional>

namespace rafilon {

// The whole part of INDEX when it lies in [0, SIZE); nothing otherwise (NaN included).
inline std::optional<std::size_t> table_index(double index, std::size_t size) {
    if (index >= 0 && index < static_cast<double>(size)) {
        return static_cast<std::size_t>(index);
    }
    return std::nullopt;
}

}  // namespace rafilon
