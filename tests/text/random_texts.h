// Seeded random texts for checking the conversions: a mix of what the surah texts
// hold and of what troubles the conversion (harakat around lam-alef pairs, hamza
// forms, Latin runs, digits and brackets, code points beyond U+FFFF, and the codes
// the conversion itself writes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>

#include "platform/types.h"

namespace rafilon::testing {

class RandomTexts {
  public:
    explicit RandomTexts(std::uint64_t seed) : random_(seed) {}

    // A text of LENGTH pieces; a piece is one to four characters.
    Text text(std::size_t length) {
        Text out;
        for (std::size_t i = 0; i < length; ++i) {
            add_piece(out);
        }
        return out;
    }

    // Mostly short lines, now and then a long one.
    std::size_t length() {
        const auto roll = pick(1000);
        if (roll == 0) {
            return 300 + pick(900);
        }
        if (roll < 20) {
            return 60 + pick(240);
        }
        return pick(40);
    }

    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  private:
    // 0, the run marker, the absorbed alef, the mark of no class, the edge
    // sentinel, U+FEFF (an isolated letter), and the codes on either side of
    // the Arabic class and of the letters A to z.
    static constexpr char32_t special_codes[] = {0,     250,   127, 164, 0x6E6, 0xFEFF, 0x5FF,
                                                 0x6FF, 0x700, 64,  91,  96,    123};

    char32_t from(std::u32string_view set) { return set[pick(set.size())]; }
    char32_t between(char32_t first, char32_t last) {
        return first + static_cast<char32_t>(pick(last - first + 1));
    }
    char32_t haraka() { return pick(4) == 0 ? between(0xFE70, 0xFE7F) : between(0x64B, 0x65F); }

    void add_piece(Text& out) {
        switch (pick(16)) {
            case 0:
            case 1:
            case 2:
            case 3:
                out += between(0x621, 0x64A);  // letters, tatweel among them
                break;
            case 4:
                out += haraka();
                break;
            case 5:  // lam, none to two harakat, an alef
                out += U'\u0644';
                for (std::size_t h = pick(3); h > 0; --h) {
                    out += haraka();
                }
                out += from(U"\u0627\u0623\u0625\u0622");
                break;
            case 6:
                out += between(0x621, 0x626);  // hamza and its seats
                break;
            case 7:
                out += pick(2) == 0 ? between('a', 'z') : between('A', 'Z');
                break;
            case 8:
                out += pick(3) == 0 ? between(0x660, 0x669) : between('0', '9');
                break;
            case 9:
                out += from(U"()[]{}.,:!?\u061F\u060C-");
                break;
            case 10:
            case 11:
                out += U' ';
                break;
            case 12:
                out += U'\n';
                break;
            case 13:  // beyond U+FFFF
                out += pick(2) == 0 ? char32_t{0x1F600} : between(0x10000, 0x10FFFF);
                break;
            case 14:  // the codes the conversion writes or treats specially
                out += from({special_codes, std::size(special_codes)});
                break;
            default:
                out += pick(2) == 0 ? between(0xFE81, 0xFEFC) : between(0x80, 0xFFFF);
                break;
        }
    }

    std::mt19937_64 random_;
};

}  // namespace rafilon::testing
