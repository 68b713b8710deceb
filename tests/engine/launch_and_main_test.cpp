// The real launch screen and main screen under the engine: the launch gate with
// each behaviour of the ad network, then the main screen's frame order.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace rafilon {
namespace {

using testing::EngineRun;
using Kind = FingerEvent::Kind;

struct GateCase {
    const char* name;
    AdScenario scenario;
    bool online;
    bool opens;
    int min_frames, max_frames;  // launch frames until the gate opens
    bool form_shown;
};

TEST(LaunchGate, OpensByTheAdNetworksBehaviour) {
    const int form = SimulatedAdNetwork::form_answer_frames;
    const GateCase cases[] = {
        {"test", AdScenario::test, true, true, 2, 2, false},
        {"consent", AdScenario::consent, true, true, form + 1, form + 5, true},
        {"no-form", AdScenario::no_form, true, true, 2, 5, false},
        {"fail", AdScenario::fail, true, true, 2, 2, false},
        // Offline, the initialised event itself completes consent: no form at all.
        {"consent offline", AdScenario::consent, false, true, 1, 1, false},
        {"never", AdScenario::never, true, false, 0, 0, false},
    };
    for (const GateCase& c : cases) {
        EngineRun run(c.scenario, c.online);
        EXPECT_EQ(run.open_gate(), c.opens) << c.name;
        if (c.opens) {
            EXPECT_GE(run.app.engine.launch_frames(), c.min_frames) << c.name;
            EXPECT_LE(run.app.engine.launch_frames(), c.max_frames) << c.name;
            EXPECT_EQ(run.count("ad_banner_create"), 1u) << c.name;
            EXPECT_EQ(run.app.app.state, Screen::list) << c.name;
        } else {
            EXPECT_EQ(run.app.engine.launch_frames(), launch_frame_limit) << c.name;
            EXPECT_EQ(run.count("ad_banner_create"), 0u) << c.name;
        }
        EXPECT_EQ(run.count("ad_consent_form_show"), c.form_shown ? 1u : 0u) << c.name;
    }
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
    void SetUp() override {
        ASSERT_TRUE(run.open_gate());
        for (int i = 0; i < 60; ++i) {  // the list settles
            run.frame();
        }
    }
    void tap_first_surah() {
        run.frame({testing::touch_at(Kind::down, 190, 316)});
        run.frame({testing::touch_at(Kind::up, 190, 316)});
    }
};

TEST_F(MainScreen, AStateChangeMidBranchIsDrawnFromTheNextFrame) {
    tap_first_surah();
    // The tap's frame changed the state in the list's branch, whose rest still
    // ran: the list's header was drawn after it, and no reading page.
    EXPECT_EQ(run.app.app.state, Screen::show);
    EXPECT_EQ(run.app.app.selected_sura_ii, 0);
    EXPECT_TRUE(run.drew_sprite("Sprite20"));
    EXPECT_FALSE(run.drew_sprite("_page_spr"));
    run.frame();
    EXPECT_TRUE(run.drew_sprite("_page_spr"));
    EXPECT_FALSE(run.drew_sprite("Sprite20"));
}

TEST_F(MainScreen, AdEventsAreHandledOnlyOnTheReadingScreenAndNeverKeptForLater) {
    // The banner's loaded report of the launch gate came while the list was up.
    EXPECT_EQ(run.g().Banner_is_shown, 0);
    run.ads.send(ad_event::banner_loaded);
    run.frame();
    tap_first_surah();
    run.frame();
    EXPECT_EQ(run.g().Banner_is_shown, 0);

    run.ads.send(ad_event::banner_loaded);
    EXPECT_EQ(run.g().Banner_is_shown, 0);  // queued: not handled inside a frame
    run.frame();
    EXPECT_EQ(run.g().Banner_is_shown, 1);
    run.ads.send(ad_event::banner_load_failed);
    run.frame();
    EXPECT_EQ(run.g().Banner_is_shown, 0);
}

}  // namespace
}  // namespace rafilon
