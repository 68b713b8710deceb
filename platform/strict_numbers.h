// Numbers read from the command line and from scripts: the whole text must be
// the number, with no sign other than a leading minus, no spaces and no rest.
#pragma once

#include <optional>
#include <string_view>

namespace rafilon {

std::optional<long long> parse_whole(std::string_view text);

}  // namespace rafilon
