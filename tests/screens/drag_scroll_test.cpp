#include "screens/drag_scroll.h"

#include <gtest/gtest.h>

#include "tests/screens/list_frames.h"

namespace rafilon {
namespace {

using testing::ListFrames;
using testing::TestPlatform;

TEST(DragScroll, StartsBelowItsRestAndGlidesUpToOffsetSixteen) {
    ListFrames f;
    EXPECT_EQ(f.t.app.ytem, 300);
    EXPECT_EQ(f.t.app._y_slide, 0);
    EXPECT_EQ(f.t.app.verifica, 1);
    f.idle();
    EXPECT_DOUBLE_EQ(f.t.app.ytem, 240);
    EXPECT_DOUBLE_EQ(f.t.app._y_slide, 256);
    f.settle();
    EXPECT_NEAR(f.t.app.ytem, 0, 1e-9);
    EXPECT_NEAR(f.t.app._y_slide, 16, 1e-9);
}

TEST(DragScroll, ListScrollLimitIsHalfTheTitlesTimesSixtySix) {
    ListFrames f;
    f.idle();
    EXPECT_EQ(f.t.app.limite_abajo, 363);
    f.t.g.audio_reader_names.pop_back();
    f.idle();
    EXPECT_EQ(f.t.app.limite_abajo, 330);
}

TEST(DragScroll, ContentFollowsTheRawPositionOneForOne) {
    ListFrames f;
    f.settle();
    const double rest = f.t.app.ytem;
    // The canvas position stays put; only the raw display position moves the content.
    f.t.finger_at(300, 600, true, true, false);
    f.t.finger.raw_y = 900;
    f.main.step(f.t.finger);
    EXPECT_EQ(f.t.app.drag_x, 900);
    EXPECT_EQ(f.t.app.verifica, 0);
    f.t.finger_at(300, 600, false, true, false);
    f.t.finger.raw_y = 780;
    f.main.step(f.t.finger);
    EXPECT_DOUBLE_EQ(f.t.app.ytem, rest - 120);
    EXPECT_DOUBLE_EQ(f.t.app._y_slide, rest - 104);
    // Anywhere between the limits the content stays where it was left.
    f.t.finger.held = false;
    f.t.finger.released = true;
    f.main.step(f.t.finger);
    EXPECT_EQ(f.t.app.verifica, 1);
    f.idle(50);
    EXPECT_DOUBLE_EQ(f.t.app.ytem, rest - 120);
}

TEST(DragScroll, DragAtTheTopStopsAtTwoHundredAndEasesBackToOffsetSixteen) {
    ListFrames f;
    f.settle();
    const double rest = f.t.app.ytem;
    f.press(300, 500);
    f.move(300, 650);
    EXPECT_DOUBLE_EQ(f.t.app.ytem, rest + 150);
    f.move(300, 760);  // the step that crosses 200 is applied whole
    EXPECT_DOUBLE_EQ(f.t.app.ytem, rest + 260);
    f.move(300, 900);
    f.move(300, 400);  // turning back does not move it either
    EXPECT_DOUBLE_EQ(f.t.app.ytem, rest + 260);
    f.release(300, 400);
    EXPECT_DOUBLE_EQ(f.t.app.ytem, (rest + 260) * 0.8);
    f.settle();
    EXPECT_NEAR(f.t.app._y_slide, 16, 1e-9);
}

TEST(DragScroll, DragAtTheBottomStopsBeyondTheLimitAndEasesBackToIt) {
    ListFrames f;
    f.settle();
    f.press(300, 1000);
    f.move(300, 500);
    f.move(300, 400);
    EXPECT_NEAR(f.t.app.ytem, -600, 1e-9);  // past 363 + 200: applied whole, then no more
    f.move(300, 100);
    EXPECT_NEAR(f.t.app.ytem, -600, 1e-9);
    f.release(300, 100);
    EXPECT_NEAR(f.t.app.ytem, -363 - 237 * 0.8, 1e-9);
    f.settle();
    EXPECT_NEAR(f.t.app.ytem, -363, 1e-9);
    EXPECT_NEAR(f.t.app._y_slide, -347, 1e-9);
}

TEST(DragScroll, NegativeLimitSettlesAtFiveNinthsOfItsMagnitude) {
    TestPlatform t;
    slide_ini(t.app);
    t.app.limite_abajo = -90;
    t.finger_at(5, 5, false, false, false);
    for (int i = 0; i < 300; ++i) {
        slide_updatedown(t.app);
    }
    EXPECT_NEAR(t.app.ytem, 50, 1e-9);
}

TEST(DragScroll, TapTestAllowsLessThanFourUnits) {
    TestPlatform t;
    struct Case {
        double at_press, now;
        bool tap;
    };
    for (const Case& c : {Case{16, 16, true}, Case{16, 19.9, true}, Case{16, 12.1, true},
                          Case{16, 20, false}, Case{16, 12, false}, Case{16, -300, false}}) {
        t.app.can_click = c.at_press;
        t.app._y_slide = c.now;
        EXPECT_EQ(slide_can_touch(t.app), c.tap) << c.now;
    }
}

TEST(DragScroll, VariantMovesTheCallersPositionAndSetsTheOffsetFromIt) {
    TestPlatform t;
    slide_ini(t.app);
    const double ytem = t.app.ytem;
    double own_y = 100;
    t.finger_at(5, 5, false, false, false);
    slide_update(t.app, own_y);
    EXPECT_DOUBLE_EQ(own_y, 80);
    EXPECT_DOUBLE_EQ(t.app._y_slide, -76);
    EXPECT_EQ(t.app.ytem, ytem);
}

TEST(DragScroll, DragOnAnotherScreenShowsOnTheListWhenItComesBack) {
    ListFrames f;
    f.settle();
    f.t.app.state = Screen::setting;
    f.press(360, 900);
    f.move(360, 500);
    f.release(360, 500);
    f.t.app.state = Screen::list;
    f.idle();
    EXPECT_NEAR(f.t.app.ytem, -363 - 37 * 0.8 * 0.8, 1e-9);
    f.settle();
    EXPECT_NEAR(f.t.app.ytem, -363, 1e-9);
}

}  // namespace
}  // namespace rafilon
