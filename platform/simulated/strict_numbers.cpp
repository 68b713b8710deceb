/*
 * Parses numbers all or nothing: whole ones with from_chars, real ones by handing the text to
 * parse_decimal_real().
 */
#include "platform/simulated/strict_numbers.h"

#include <charconv>

#include "platform/real_text.h"

namespace rafilon {

std::optional<long long> parse_whole(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12" gives 12; "12x", "+5" and " 7" give nothing.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parse_real(std::string_view text) {
    return parse_decimal_real(text);
}

}  // namespace rafilon
