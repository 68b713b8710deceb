#include "app/main_object.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

TEST(Controller, AdEventsReachTheHandlerOnlyOnTheReadingScreen) {
    testing::TestPlatform t;
    MainObject main(t.app);
    main.create();
    const AsyncEvent banner_loaded{std::string(ad_event::banner_loaded)};
    for (Screen s :
         {Screen::list, Screen::about, Screen::select_reader, Screen::setting, Screen::tasbeeh}) {
        t.app.nav.state = s;
        main.async_event(banner_loaded);
        EXPECT_EQ(t.g.Banner_is_shown, 0) << screen_name(s);
    }
    t.app.nav.state = Screen::show;
    main.async_event(banner_loaded);
    EXPECT_EQ(t.g.Banner_is_shown, 1);
}

}  // namespace
}  // namespace rafilon
