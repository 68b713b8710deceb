/*
 * Reads a whole number from text that holds nothing else: "-7" gives -7, while "7 ", "" and values
 * beyond long long give nothing.
 */
#include "platform/strict_numbers.h"

#include <charconv>

namespace rafilon {

std::optional<long long> parse_whole(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace rafilon
