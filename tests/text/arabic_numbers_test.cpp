#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "text/arabic_numbers.h"
#include "text/display_string.h"

namespace rafilon {
namespace {

TEST(ArabicNumbers, DigitsAndTheDecimalPointBecomeArabicIndic) {
    EXPECT_EQ(arabic_indic("3 / 11"), "٣ / ١١");
    EXPECT_EQ(arabic_indic("12.5 م"), "١٢٫٥ م");
}

// The display string runs left to right: the words reversed, each number in
// its own order, as on the desktop's and the browser's canvas alike.
TEST(ArabicNumbers, NumbersInADisplayStringReadLeftToRight) {
    for (const char* text : {"نحو ١٢٫٥ من ١٢٠", "تنزيل التلاوات ٣ / ١١", "١٠٠"}) {
        SCOPED_TRACE(text);
        const Text shown = display_with_numbers(from_utf8(text));
        const Text letters_only = convert_to_ar_eng(from_utf8(text));
        EXPECT_EQ(shown.size(), letters_only.size());
        for (const char* number : {"١٢٫٥", "١٢٠", "١١", "١٠٠"}) {
            const Text digits = from_utf8(number);
            const bool in_text = from_utf8(text).find(digits) != Text::npos;
            EXPECT_EQ(shown.find(digits) != Text::npos, in_text) << number;
        }
    }
}

}  // namespace
}  // namespace rafilon
