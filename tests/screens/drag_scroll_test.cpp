/*
 * Drives the scrolling of the list with a simulated finger and checks its position frame by frame.
 * A drag moves ytem by the finger's travel, and once let go beyond a limit it eases back, keeping
 * 0.8 of the distance each frame. _y_slide, where the content is drawn, is ytem plus 16 after a
 * step. The top rest is ytem 0 and the bottom rest is minus limite_abajo.
 */
#include "screens/drag_scroll.h"

#include <gtest/gtest.h>

#include "tests/screens/list_frames.h"

namespace rafilon {
namespace {

using testing::ListFrames;
using testing::TestPlatform;

TEST(DragScroll, StartsBelowItsRestAndGlidesUpToOffsetSixteen) {
    ListFrames f;
    EXPECT_EQ(f.t.app.scroll.ytem, 300);
    EXPECT_EQ(f.t.app.scroll._y_slide, 0);
    EXPECT_EQ(f.t.app.scroll.verifica, 1);
    f.idle();
    // One frame keeps 0.8 of the distance to 0: 300 becomes 240, and the offset of 16 makes 256.
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, 240);
    EXPECT_DOUBLE_EQ(f.t.app.scroll._y_slide, 256);
    f.settle();
    EXPECT_NEAR(f.t.app.scroll.ytem, 0, 1e-9);
    EXPECT_NEAR(f.t.app.scroll._y_slide, 16, 1e-9);
}

TEST(DragScroll, ListScrollLimitIsHalfTheTitlesTimesSixtySix) {
    ListFrames f;
    f.idle();
    // Eleven titles: 11 / 2 * 66 = 363. The half is kept; whole-number division would give 330,
    // the value for ten.
    EXPECT_EQ(f.t.app.scroll.limite_abajo, 363);
    f.t.app.catalogue.tracks.pop_back();
    f.idle();
    EXPECT_EQ(f.t.app.scroll.limite_abajo, 330);
}

TEST(DragScroll, ContentFollowsTheRawPositionOneForOne) {
    ListFrames f;
    f.settle();
    const double rest = f.t.app.scroll.ytem;
    // The canvas position stays put; only the raw display position moves the content.
    f.t.finger_at(300, 600, true, true, false);
    f.t.finger.raw_y = 900;
    f.main.step(f.t.finger);
    EXPECT_EQ(f.t.app.scroll.drag_x, 900);
    EXPECT_EQ(f.t.app.scroll.verifica, 0);
    // The finger stays at 600 on the canvas while raw_y goes from 900 to 780, so the content moves
    // by -120 and _y_slide ends at rest + 16 - 120.
    f.t.finger_at(300, 600, false, true, false);
    f.t.finger.raw_y = 780;
    f.main.step(f.t.finger);
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, rest - 120);
    EXPECT_DOUBLE_EQ(f.t.app.scroll._y_slide, rest - 104);
    // Anywhere between the limits the content stays where it was left.
    f.t.finger.held = false;
    f.t.finger.released = true;
    f.main.step(f.t.finger);
    EXPECT_EQ(f.t.app.scroll.verifica, 1);
    f.idle(50);
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, rest - 120);
}

TEST(DragScroll, DragAtTheTopStopsAtTwoHundredAndEasesBackToOffsetSixteen) {
    ListFrames f;
    f.settle();
    // Settling only comes within a tiny distance of 0, so the exact comparisons below count from
    // the position reached.
    const double rest = f.t.app.scroll.ytem;
    f.press(300, 500);
    f.move(300, 650);
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, rest + 150);
    f.move(300, 760);  // the step that crosses 200 is applied whole
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, rest + 260);
    f.move(300, 900);
    f.move(300, 400);  // turning back does not move it either
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, rest + 260);
    f.release(300, 400);
    // The frame of the release already eases once.
    EXPECT_DOUBLE_EQ(f.t.app.scroll.ytem, (rest + 260) * 0.8);
    f.settle();
    EXPECT_NEAR(f.t.app.scroll._y_slide, 16, 1e-9);
}

TEST(DragScroll, DragAtTheBottomStopsBeyondTheLimitAndEasesBackToIt) {
    ListFrames f;
    f.settle();
    f.press(300, 1000);
    f.move(300, 500);
    f.move(300, 400);
    // From 1000 to 400 is -600, while the move before stood at -500, still short of -563.
    EXPECT_NEAR(f.t.app.scroll.ytem, -600, 1e-9);  // past 363 + 200: applied whole, then no more
    f.move(300, 100);
    EXPECT_NEAR(f.t.app.scroll.ytem, -600, 1e-9);
    f.release(300, 100);
    // The overshoot is 600 - 363 = 237, and the release frame keeps 0.8 of it.
    EXPECT_NEAR(f.t.app.scroll.ytem, -363 - 237 * 0.8, 1e-9);
    f.settle();
    EXPECT_NEAR(f.t.app.scroll.ytem, -363, 1e-9);
    EXPECT_NEAR(f.t.app.scroll._y_slide, -347, 1e-9);
}

// With the limit at -90 the bottom rest is 90, above the top rest of 0, so both pulls act in every
// step. They balance at 50: the top pull makes it 40, and a fifth of the 50 left to 90 brings it
// back.
TEST(DragScroll, NegativeLimitSettlesAtFiveNinthsOfItsMagnitude) {
    TestPlatform t;
    slide_ini(t.app.scroll);
    t.app.scroll.limite_abajo = -90;
    t.finger_at(5, 5, false, false, false);
    for (int i = 0; i < 300; ++i) {
        slide_updatedown(t.app.scroll, t.finger);
    }
    EXPECT_NEAR(t.app.scroll.ytem, 50, 1e-9);
}

// can_click holds the slide position at the press. The distance counts in both directions and
// exactly 4 is already a drag: 19.9 and 12.1 pass, 20 and 12 do not.
TEST(DragScroll, TapTestAllowsLessThanFourUnits) {
    TestPlatform t;
    struct Case {
        double at_press, now;
        bool tap;
    };
    for (const Case& c : {Case{16, 16, true}, Case{16, 19.9, true}, Case{16, 12.1, true},
                          Case{16, 20, false}, Case{16, 12, false}, Case{16, -300, false}}) {
        t.app.scroll.can_click = c.at_press;
        t.app.scroll._y_slide = c.now;
        EXPECT_EQ(slide_can_touch(t.app.scroll), c.tap) << c.now;
    }
}

TEST(DragScroll, DragOnAnotherScreenShowsOnTheListWhenItComesBack) {
    ListFrames f;
    f.settle();
    // The scroll state is shared by the screens, so a drag made here still moves it.
    f.t.app.nav.state = Screen::setting;
    f.press(360, 900);
    f.move(360, 500);
    f.release(360, 500);
    f.t.app.nav.state = Screen::list;
    f.idle();
    // The drag of -400 overshoots -363 by 37, which is eased twice: in the release frame on the
    // other screen and in the one idle frame on the list.
    EXPECT_NEAR(f.t.app.scroll.ytem, -363 - 37 * 0.8 * 0.8, 1e-9);
    f.settle();
    EXPECT_NEAR(f.t.app.scroll.ytem, -363, 1e-9);
}

}  // namespace
}  // namespace rafilon
