#include "audio/arabic_digits.h"

namespace rafilon {

std::string arabic_digits(int number, int width) {
    std::string written;
    for (int place = 0; number > 0 || place < width; ++place, number /= 10) {
        // U+0660 + digit: the two bytes 0xD9 0xA0 + digit.
        const std::string digit = {static_cast<char>(0xD9), static_cast<char>(0xA0 + number % 10)};
        written.insert(0, digit);
    }
    return written;
}

}  // namespace rafilon
