// The lines of a text: the pieces between its newlines, empty pieces kept.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace rafilon {

// Each line of TEXT as its [start, end) positions, first line first.
std::vector<std::pair<std::size_t, std::size_t>> line_spans(const Text& text);

}  // namespace rafilon
