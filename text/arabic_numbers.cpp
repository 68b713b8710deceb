#include "text/arabic_numbers.h"

#include <algorithm>

#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

constexpr char32_t arabic_zero = U'\u0660', arabic_decimal = U'\u066B';

// A digit, the decimal separator, or the ":" of a time such as ١٤:٣٢.
bool in_number(char32_t c) {
    return (c >= arabic_zero && c <= arabic_zero + 9) || c == arabic_decimal || c == U':';
}

}  // namespace

std::string arabic_indic(const std::string& text) {
    Text converted = from_utf8(text);
    for (char32_t& c : converted) {
        if (c >= U'0' && c <= U'9') {
            c = arabic_zero + (c - U'0');
        } else if (c == U'.') {
            c = arabic_decimal;
        }
    }
    return to_utf8(converted);
}

Text display_with_numbers(const Text& text) {
    // The conversion reverses the whole run of text; numbers reversed first
    // come out in their own order.
    Text turned = text;
    auto at = turned.begin();
    while (at != turned.end()) {
        const auto first = std::find_if(at, turned.end(), in_number);
        const auto last = std::find_if_not(first, turned.end(), in_number);
        std::reverse(first, last);
        at = last;
    }
    return convert_to_ar_eng(turned);
}

}  // namespace rafilon
