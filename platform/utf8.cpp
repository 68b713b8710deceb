/*
 * Converts between code points and UTF-8 bytes, keeping no state between calls. One decoder runs
 * to the end of its input and puts a replacement character where a sequence does not parse; the
 * other stops at the first fault and reports its offset and reason. Both take the length of a
 * sequence from its lead byte and then shift in six bits from each continuation byte.
 */
#include "platform/utf8.h"

namespace rafilon {

std::string to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+0645 gives 0xC0 | 0x19 = 0xD9, then 0x80 | 0x05 = 0x85.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Text from_utf8(const std::string& utf8) {
    Text out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible start: 0xC3 0x41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// TEXT grows as decoding goes, so after a fault it holds the code points that came before it.
std::optional<Utf8Fault> decode_strict_utf8(std::string_view utf8, Text& text) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = 0;
        char32_t c = lead;
        char32_t lowest = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, c = lead & 0x1Fu, lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, c = lead & 0x0Fu, lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, c = lead & 0x07u, lowest = 0x10000;
        } else if (lead == 0xC0 || lead == 0xC1) {
            return Utf8Fault{i, "overlong form"};
        } else if (lead >= 0xF5 && lead <= 0xF7) {
            return Utf8Fault{i, "beyond U+10FFFF"};
        } else if (lead >= 0x80) {
            return Utf8Fault{i, ""};
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                return Utf8Fault{i, "sequence cut off"};
            }
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                return Utf8Fault{i, ""};
            }
            c = c << 6 | (cont & 0x3Fu);
        }
        // This matters for the leads 0xE0 and 0xF0: 0xE0 0x80 0x80 decodes to 0, below 0x800.
        if (c < lowest) {
            return Utf8Fault{i, "overlong form"};
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            return Utf8Fault{i, "surrogate"};
        }
        // Lead 0xF4 can still pass the limit: 0xF4 0x90 0x80 0x80 gives 0x110000.
        if (c > 0x10FFFF) {
            return Utf8Fault{i, "beyond U+10FFFF"};
        }
        text += c;
        i += extra + 1;
    }
    return std::nullopt;
}

}  // namespace rafilon
