/*
 * Checks that six screens survive the way to their names and back, and that a name belonging to
 * none of them gives no screen.
 */
#include "screens/screen_state.h"

#include <gtest/gtest.h>

namespace rafilon {
namespace {

TEST(ScreenState, NamesRoundTripAndUnknownNamesAreRejected) {
    for (Screen s : {Screen::list, Screen::show, Screen::about, Screen::select_reader,
                     Screen::setting, Screen::tasbeeh}) {
        EXPECT_EQ(screen_from_name(screen_name(s)), s);
    }
    EXPECT_FALSE(screen_from_name("menu").has_value());
}

}  // namespace
}  // namespace rafilon
