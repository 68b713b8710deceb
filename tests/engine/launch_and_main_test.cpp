// The real launch screen and main screen under the engine: the launch gate with
// each behaviour of the ad network, then the main screen's frame order and the
// touches that an interstitial over it takes.
#include <gtest/gtest.h>

#include "app/state_dump.h"
#include "tests/engine/engine_fixture.h"

namespace rafilon {
namespace {

using testing::EngineRun;

struct GateCase {
    const char* name;
    AdScenario scenario;
    bool online;
    int min_frames, max_frames;  // launch frames until the gate opens
    bool form_shown;
};

TEST(LaunchGate, OpensByTheAdNetworksBehaviour) {
    const int form = SimulatedAdNetwork::form_answer_frames;
    const GateCase cases[] = {
        {"test", AdScenario::test, true, 2, 2, false},
        {"consent", AdScenario::consent, true, form + 1, form + 5, true},
        {"no-form", AdScenario::no_form, true, 2, 5, false},
        {"fail", AdScenario::fail, true, 2, 2, false},
        // Offline, the initialised event itself completes consent: no form at all.
        {"consent offline", AdScenario::consent, false, 1, 1, false},
    };
    for (const GateCase& c : cases) {
        EngineRun run(c.scenario, c.online);
        EXPECT_TRUE(run.open_gate()) << c.name;
        EXPECT_GE(run.app.engine.launch_frames(), c.min_frames) << c.name;
        EXPECT_LE(run.app.engine.launch_frames(), c.max_frames) << c.name;
        EXPECT_EQ(run.count("ad_banner_create"), 1u) << c.name;
        EXPECT_EQ(run.app.app.nav.state, Screen::list) << c.name;
        EXPECT_EQ(run.count("ad_consent_form_show"), c.form_shown ? 1u : 0u) << c.name;
    }
}

// The wait is bounded for a network that has not reported its initialisation;
// one that has keeps the gate until its consent step ends.
TEST(LaunchGate, GivesUpOnlyOnANetworkThatNeverReportedItsInitialisation) {
    const int bound = AppStart::launch_wait_frames;
    struct Case {
        const char* name;
        int initialised_after;  // launch frames before the event is sent; -1: never
        int opens_at;           // the launch frame in which the gate opens
        bool banner;
    };
    // The initialised event, the consent update and the form's load each take a pause.
    const Case cases[] = {
        {"never initialised", -1, bound, false},
        {"initialised late", 300, 303, true},
        {"initialised on the last frame", bound - 1, bound + 2, true},
    };
    for (const Case& c : cases) {
        EngineRun run(AdScenario::never);
        run.app.engine.start();
        while (!run.app.engine.on_main_screen() && run.app.engine.launch_frames() < 2 * bound) {
            if (run.app.engine.launch_frames() == c.initialised_after) {
                run.ads.send(ad_event::initialized);
            }
            run.frame();
        }
        EXPECT_EQ(run.app.engine.launch_frames(), c.opens_at) << c.name;
        EXPECT_EQ(run.count("ad_banner_create"), c.banner ? 1u : 0u) << c.name;
        EXPECT_EQ(run.app.app.nav.state, Screen::list) << c.name;
    }
}

TEST(LaunchGate, AfterGivingUpTheAppRunsWithoutAdsEvenIfTheNetworkWakesUp) {
    EngineRun run(AdScenario::never);
    ASSERT_TRUE(run.open_gate());
    run.open_first_surah();
    ASSERT_EQ(run.app.app.nav.state, Screen::show);
    run.ads.send(ad_event::initialized);  // reaches the main screen's handler, which ignores it
    run.frame();
    run.back_to_list();
    ASSERT_EQ(run.app.app.nav.state, Screen::list);
    EXPECT_FALSE(run.app.app.ad_layer.ADMOB_Initialized);
    for (const auto& entry : run.log.entries()) {
        const std::string call = entry["call"];
        EXPECT_TRUE(call.rfind("ad_", 0) != 0 || call == "ad_init") << call;
    }
    EXPECT_EQ(run.count("extaudio_play_local"), 1u);
}

TEST(LaunchGate, AnswersThatArriveAfterTheGateReachTheMainScreenAndAreDropped) {
    EngineRun run(AdScenario::consent, false);
    ASSERT_TRUE(run.open_gate());
    // The consent request went out; its answer is still on its way.
    EXPECT_EQ(run.count("ad_consent_request"), 1u);
    run.frame();
    run.frame();
    EXPECT_EQ(run.count("ad_consent_form_load"), 0u);
    EXPECT_EQ(run.app.engine.queued_events(), 0u);
}

struct MainScreen : ::testing::Test {
    EngineRun run;
    void SetUp() override { ASSERT_TRUE(run.open_gate()); }
};

TEST_F(MainScreen, AStateChangeMidBranchIsDrawnFromTheNextFrame) {
    run.open_first_surah();
    // The tap's frame asked for the reading screen, which was taken once the
    // list's branch had drawn in full: the list's header, and no reading page.
    EXPECT_EQ(run.app.app.nav.state, Screen::show);
    EXPECT_EQ(run.app.app.reading.selected_sura_ii, 0);
    EXPECT_TRUE(run.drew_sprite("Sprite20"));
    EXPECT_FALSE(run.drew_sprite("_page_spr"));
    run.frame();
    EXPECT_TRUE(run.drew_sprite("_page_spr"));
    EXPECT_FALSE(run.drew_sprite("Sprite20"));
}

// Ad events reach the main screen on the list and on the reading screen, and
// leave its state as it is without them; none is kept for a later frame.
TEST(MainScreenAdEvents, ChangeNothingAndAreNeverKeptForLater) {
    EngineRun quiet, told;
    ASSERT_TRUE(quiet.open_gate());
    ASSERT_TRUE(told.open_gate());
    const auto send_all = [&told] {
        for (const char* type :
             {ad_event::banner_loaded, ad_event::banner_load_failed, ad_event::interstitial_loaded,
              ad_event::interstitial_dismissed, ad_event::rewarded_reward_granted,
              ad_event::rewarded_interstitial_reward_granted, ad_event::initialized,
              ad_event::consent_info_updated}) {
            told.ads.send(type);
        }
    };
    send_all();
    for (EngineRun* run : {&quiet, &told}) {
        run->open_first_surah();
        ASSERT_EQ(run->app.app.nav.state, Screen::show);
    }
    send_all();
    for (EngineRun* run : {&quiet, &told}) {
        run->frames(2);
    }
    EXPECT_EQ(told.app.engine.queued_events(), 0u);
    EXPECT_EQ(dump_state(told.app.app), dump_state(quiet.app.app));
}

// Back on the list, the interstitial covers it for a while: a touch that begins
// on the ad never reaches the list's buttons under it, not even by its lift.
TEST(InterstitialTouch, ATouchThatBeginsOnTheAdNeverReachesTheScreenUnderIt) {
    const int covered = SimulatedAdNetwork::interstitial_frames;
    struct Case {
        const char* name;
        int frames_before_tap;  // frames after the one that showed the ad
        bool reaches_app;
    };
    const Case cases[] = {
        {"a tap on the ad", 10, false},
        {"pressed on the ad, lifted after it closed", covered - 1, false},
        {"a tap after the ad closed", covered, true},
    };
    for (const Case& c : cases) {
        EngineRun run;
        ASSERT_TRUE(run.open_gate());
        run.open_first_surah();
        run.back_to_list();
        ASSERT_EQ(run.app.app.nav.state, Screen::list);
        ASSERT_EQ(run.count("ad_interstitial_show"), 1u);
        run.frames(c.frames_before_tap);
        run.tap(150, 1180);  // the settings button
        EXPECT_EQ(run.app.app.nav.state == Screen::setting, c.reaches_app) << c.name;
    }
}

}  // namespace
}  // namespace rafilon
