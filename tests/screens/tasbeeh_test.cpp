#include "screens/tasbeeh_screen.h"

#include <gtest/gtest.h>

#include "app/main_object.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::TestPlatform;

constexpr float tap_x = 440, tap_y = 1197;

struct CounterScreen {
    CounterScreen() {
        main.create();
        t.app.nav.state = Screen::tasbeeh;
    }
    // One frame with the finger resting far from every control, or a tap at (x, y):
    // a frame with the finger down there and one with it lifted.
    void frame(bool tap = false, float x = tap_x, float y = tap_y) {
        if (!tap) {
            run(5, 1275, false, false);
            return;
        }
        run(x, y, true, false);
        run(x, y, false, true);
    }
    void run(float x, float y, bool pressed, bool released) {
        t.finger_at(x, y, pressed, pressed, released);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    TestPlatform t;
    MainObject main{t.app};
};

TEST(Counter, StageAndCountWithinStageFollowTheCycle) {
    TestPlatform t;
    struct Case {
        int count, stage, c0, c1, c2;
    };
    for (const Case& c :
         {Case{0, 0, 0, 0, 0}, Case{34, 0, 34, 0, 0}, Case{35, 1, 34, 1, 0}, Case{67, 1, 34, 33, 0},
          Case{68, 2, 34, 33, 1}, Case{100, 2, 34, 33, 33}}) {
        t.app.counter._total_count_of_currrent_tasbeeh = c.count;
        EXPECT_EQ(tasbeeh_get_stage(c.count), c.stage) << c.count;
        EXPECT_EQ(tasbeeh_get_counter(t.app.counter, 0), c.c0) << c.count;
        EXPECT_EQ(tasbeeh_get_counter(t.app.counter, 1), c.c1) << c.count;
        EXPECT_EQ(tasbeeh_get_counter(t.app.counter, 2), c.c2) << c.count;
    }
}

TEST(Counter, HundredTapsFillTheBeadsAndOneMoreFinishesTheCycle) {
    CounterScreen c;
    for (int i = 0; i < 100; ++i) {
        c.frame(true);
    }
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 100);
    EXPECT_FALSE(c.t.app.counter._tasbeeh_is_finish);
    c.frame();
    int beads = 0;
    for (const auto& command : c.t.gfx.commands()) {
        beads += command.sprite == "_spr_tasbeeh_ball";
    }
    EXPECT_EQ(beads, 100);
    c.frame(true);
    EXPECT_TRUE(c.t.app.counter._tasbeeh_is_finish);
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 100);

    // The stage buttons slide out and rest at exactly -500.
    for (int i = 0; i < 100; ++i) {
        c.frame();
    }
    EXPECT_EQ(c.t.app.counter._xx_end_tasbeeh, -500);

    // The next button starts a new cycle; the tap button under the finger ignores that release.
    c.frame(true);
    EXPECT_EQ(c.t.app.counter._total_count_of_tasbeehat, 1);
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 0);
    EXPECT_FALSE(c.t.app.counter._tasbeeh_is_finish);
}

TEST(Counter, AutomaticCountingCountsEveryFiftyFirstFrame) {
    CounterScreen c;
    c.frame(true, 622, 170);
    ASSERT_TRUE(c.t.app.counter._auto_tsbeeh);
    EXPECT_EQ(c.t.app.counter._auto_tsbeeh_timer, 1);  // the toggle's own frame already counts
    for (int i = 0; i < 49; ++i) {
        c.frame();
    }
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 0);
    c.frame();
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 1);
    // With automatic counting on, a tap on the tap button's place counts nothing.
    c.frame(true);
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 1);
}

TEST(Counter, BackButtonReturnsToTheListAndKeepsTheCount) {
    CounterScreen c;
    c.frame(true);
    c.frame(true, 20, 125);  // a corner of the hit square, outside the disc
    EXPECT_EQ(c.t.app.nav.state, Screen::list);
    EXPECT_EQ(c.t.app.counter._total_count_of_currrent_tasbeeh, 1);
}

}  // namespace
}  // namespace rafilon
