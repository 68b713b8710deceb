/*
 * Sends a run of ad events, one of them without a type, to the main controller on six screens and
 * compares dumps of the app state taken before and after.
 */
#include "app/main_object.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/state_dump.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

TEST(Controller, AdEventsOnTheMainScreenChangeNothing) {
    testing::TestPlatform t;
    MainObject main(t.app);
    main.create();
    const std::optional<std::string> events[] = {
        std::nullopt,
        ad_event::initialized,
        ad_event::banner_loaded,
        ad_event::interstitial_dismissed,
        ad_event::rewarded_reward_granted,
        ad_event::rewarded_interstitial_reward_granted,
        ad_event::consent_info_updated,
    };
    for (Screen s : {Screen::list, Screen::show, Screen::about, Screen::select_reader,
                     Screen::setting, Screen::tasbeeh}) {
        t.app.nav.state = s;
        // Taken after the screen is set, so the switch itself isn't seen as a change; the log is
        // cleared for the same reason.
        const nlohmann::json before = dump_state(t.app);
        t.log.clear();
        for (const auto& type : events) {
            main.async_event(AsyncEvent{type});
        }
        EXPECT_EQ(dump_state(t.app), before) << screen_name(s);
        EXPECT_TRUE(t.log.entries().empty()) << screen_name(s);
    }
}

}  // namespace
}  // namespace rafilon
