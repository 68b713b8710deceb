// UTF-8 codecs for texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace rafilon {

std::string to_utf8(std::u32string_view text);
// Decodes UTF-8; invalid sequences become U+FFFD. Use only on trusted texts.
Text from_utf8(const std::string& utf8);

// Where strict decoding stopped: the byte offset of the ill-formed sequence and
// what is wrong with it ("overlong form", "surrogate", "beyond U+10FFFF",
// "sequence cut off", or "" for a byte that cannot start or continue one).
struct Utf8Fault {
    std::size_t offset;
    const char* reason;
};
// Decodes UTF-8 onto the end of TEXT, refusing overlong forms, surrogates, code
// points beyond U+10FFFF, stray continuation bytes and cut-off sequences: the
// first of them ends the decoding.
std::optional<Utf8Fault> decode_strict_utf8(std::string_view utf8, Text& text);

}  // namespace rafilon
