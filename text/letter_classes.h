// The character classes the conversion and the form selection rest on. Codes are
// code points; -1 stands for an absent neighbour, which belongs to no class.
#pragma once

namespace rafilon {

// The edge sentinel at both ends of every display string.
constexpr int edge_sentinel = 0x06E6;
// The run marker: the first slot, in drawing order, of a Latin run.
constexpr int run_marker = 250;
// Stands for an alef that a lam-alef ligature has taken in.
constexpr int absorbed_alef = 127;
// Stands for a character of no class.
constexpr int no_class_mark = 164;

constexpr bool is_haraka(int c, bool check_haraka) {
    return check_haraka && ((c >= 0x064B && c <= 0x065F) || (c >= 0xFE70 && c <= 0xFE7F));
}

// The empty slot of a Latin run and the run marker.
constexpr bool is_separator(int c) {
    return c == 0 || c == run_marker;
}

constexpr bool is_spatial_ord(int c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126) || c == 0x061F;
}

constexpr bool is_number_ord(int c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_arabic_ord(int c, bool check_haraka) {
    return (c >= 0x0600 && c <= 0x06FE) || is_haraka(c, check_haraka);
}

// Letters A-Z, a-z and the six codes between them, space and the digits.
constexpr bool is_english_ord(int c) {
    return (c >= 65 && c <= 122) || c == 32 || is_number_ord(c);
}

// Codes that never join the letter after them.
constexpr bool is_isolated_letter(int c) {
    switch (c) {
        case 0x062F:  // dal
        case 0x061F:  // Arabic question mark
        case edge_sentinel:
        case 0x0627:  // alef
        case 0x0623:  // alef with hamza above
        case 0x0630:  // thal
        case 0x0631:  // reh
        case 0x0632:  // zain
        case 0x0648:  // waw
        case 0x0624:  // waw with hamza above
        case 0xFEFF:
        case 0x0629:  // teh marbuta
            return true;
        default:
            return is_english_ord(c) || is_spatial_ord(c);
    }
}

// Codes at which a word starts or ends.
constexpr bool is_mainatin_ord(int c) {
    return c == 32 || c == edge_sentinel || c == run_marker || c == 10 || c == 0 ||
           is_spatial_ord(c) || is_number_ord(c);
}

constexpr bool is_start_of_newline(int c) {
    return c == 10;
}
constexpr bool is_end_of_line(int c) {
    return c == 10;
}

// True when the next one or two codes are harakat followed by a boundary code.
constexpr bool chk_word_with_haraka(int a, int b, int c, bool check_haraka) {
    return check_haraka && is_haraka(a, true) &&
           (is_mainatin_ord(b) || (is_haraka(b, true) && is_mainatin_ord(c)));
}

}  // namespace rafilon
