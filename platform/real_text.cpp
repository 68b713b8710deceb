#include "platform/real_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rafilon {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the run of digits at POS.
std::size_t digits_at(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    return end - pos;
}

// True when TEXT is [-]digits[.digits][(e|E)[+|-]digits] with a digit in the mantissa.
bool is_decimal_notation(std::string_view text) {
    std::size_t pos = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t mantissa = digits_at(text, pos);
    pos += mantissa;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = digits_at(text, pos + 1);
        mantissa += fraction;
        pos += 1 + fraction;
    }
    if (mantissa == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t exponent = digits_at(text, pos);
        if (exponent == 0) {
            return false;
        }
        pos += exponent;
    }
    return pos == text.size();
}

}  // namespace

std::optional<double> parse_decimal_real(std::string_view text) {
    if (!is_decimal_notation(text)) {
        return std::nullopt;
    }
    const std::string terminated(text);
    errno = 0;
    const double value = std::strtod(terminated.c_str(), nullptr);
    // Out of range: beyond the largest double, or so small that nothing of it is
    // left (a value just above zero that is still held, less precisely, stays).
    if (!std::isfinite(value) || (errno == ERANGE && value == 0)) {
        return std::nullopt;
    }
    return value;
}

std::string format_real(double value) {
    char buffer[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

}  // namespace rafilon
