#include "screens/touch.h"

#include <gtest/gtest.h>

#include "ads/ad_layer.h"
#include "screens/shared_controls.h"
#include "tests/screens/list_frames.h"

namespace rafilon {
namespace {

using testing::ListFrames;
using testing::TestPlatform;

TEST(Touch, CheckTouchHoldsStrictlyInside) {
    TestPlatform t;
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{200, 300, true}, Case{100.5f, 200.5f, true},
                          Case{299.5f, 399.5f, true}, Case{100, 300, false}, Case{300, 300, false},
                          Case{200, 200, false}, Case{200, 400, false}, Case{100, 200, false},
                          Case{99, 300, false}, Case{200, 401, false}}) {
        t.finger_at(c.x, c.y, false, false, true);
        EXPECT_EQ(check_touch(t.app, 100, 200, 300, 400), c.inside) << c.x << "," << c.y;
    }
}

TEST(Touch, ReversedRectangleNeverHoldsTheFinger) {
    TestPlatform t;
    for (float x : {0.0f, 100.0f, 150.0f, 200.0f, 250.0f}) {
        t.finger_at(x, 300, false, true, false);
        EXPECT_FALSE(check_touch(t.app, 200, 200, 100, 400)) << x;
        EXPECT_FALSE(check_touch(t.app, 100, 400, 200, 200)) << x;
    }
}

// One control's touch in a frame whose finger is at (x, y), lifted there when
// RELEASED, after the content has moved by MOVED since the press.
struct ControlCase {
    const char* what;
    float x, y;
    bool released;
    double moved;
    bool over, button_acts, tap_acts;
};

TEST(ControlTouch, ActsOnAReleaseStrictlyInsideAndTapsRefuseADrag) {
    const Rect box{100, 200, 300, 400};
    for (const ControlCase& c : {
             ControlCase{"lifted inside", 200, 300, true, 0, true, true, true},
             ControlCase{"held inside", 200, 300, false, 0, true, false, false},
             ControlCase{"lifted on the left edge", 100, 300, true, 0, false, false, false},
             ControlCase{"lifted on the bottom edge", 200, 400, true, 0, false, false, false},
             ControlCase{"lifted outside", 350, 300, true, 0, false, false, false},
             ControlCase{"lifted after a drag under 4", 200, 300, true, 3.9, true, true, true},
             ControlCase{"lifted after a drag of 4", 200, 300, true, 4, true, true, false},
             ControlCase{"lifted after a drag of 4 up", 200, 300, true, -4, true, true, false},
         }) {
        for (const bool tap : {false, true}) {
            TestPlatform t;
            t.app.can_click = 16;
            t.app._y_slide = 16 + c.moved;
            t.finger_at(c.x, c.y, false, !c.released, c.released);
            const ControlTouch touch = tap ? touch_tap(t.app, box) : touch_button(t.app, box);
            EXPECT_EQ(touch.over, c.over) << c.what;
            EXPECT_EQ(touch.released, tap ? c.tap_acts : c.button_acts) << c.what << " tap " << tap;
        }
    }
}

TEST(ControlTouch, TheFirstControlToActTakesTheReleaseForTheFrame) {
    const Rect box{100, 200, 300, 400};
    TestPlatform t;
    t.finger_at(200, 300, false, false, true);
    EXPECT_FALSE(touch_button(t.app, {0, 0, 50, 50}).released);  // not over it: leaves the release
    t.app._y_slide = 10;
    EXPECT_FALSE(touch_tap(t.app, box).released);  // a drag, not a tap: leaves it too
    t.app._y_slide = 0;
    EXPECT_TRUE(touch_button(t.app, box).released);
    const ControlTouch later = touch_button(t.app, box);
    EXPECT_TRUE(later.over);
    EXPECT_FALSE(later.released);
    EXPECT_FALSE(touch_tap(t.app, box).released);
    EXPECT_FALSE(release_outside(t.app, {0, 0, 50, 50}));
}

TEST(ControlTouch, ReleaseOutsideCountsTheEdgesAsOutsideAndTakesTheRelease) {
    const Rect panel{0, 0, 457, 550};
    struct Case {
        float x, y;
        bool released, outside;
    };
    for (const Case& c :
         {Case{200, 300, true, false}, Case{457, 300, true, true}, Case{200, 0, true, true},
          Case{600, 300, true, true}, Case{600, 300, false, false}}) {
        TestPlatform t;
        t.finger_at(c.x, c.y, false, !c.released, c.released);
        EXPECT_EQ(release_outside(t.app, panel), c.outside) << c.x << "," << c.y;
        EXPECT_EQ(touch_button(t.app, {0, 0, 720, 1280}).released, c.released && !c.outside)
            << c.x << "," << c.y;
    }
}

TEST(ControlTouch, EveryFrameStartsWithItsReleaseUntaken) {
    ListFrames f;
    f.t.app.state = Screen::setting;
    const double candle = f.t.app.candle;
    f.release(360, 650);
    EXPECT_NE(f.t.app.candle, candle);
    f.release(360, 650);
    EXPECT_EQ(f.t.app.candle, candle);
}

// The back button from the about screen: one frame with the finger lifted at (x, y).
struct BackCase {
    float x, y;
    bool acts;
};

TEST(BackButton, ActsOnAReleaseAnywhereStrictlyInsideItsSquare) {
    for (const BackCase& c :
         {BackCase{60, 60, true}, BackCase{11, 11, true}, BackCase{109, 11, true},
          BackCase{109, 109, true}, BackCase{10, 60, false}, BackCase{110, 60, false},
          BackCase{60, 10, false}, BackCase{60, 110, false}}) {
        ListFrames f;
        f.t.app.state = Screen::about;
        f.release(c.x, c.y);
        EXPECT_EQ(f.t.app.state, c.acts ? Screen::list : Screen::about) << c.x << "," << c.y;
    }
}

TEST(BackButton, HighlightsWhileTouchedAndHidesTheBanner) {
    TestPlatform t;
    t.g.ADMOB_Initialized = 1;
    Banner_create(ads_of(t.app));
    show_banner(ads_of(t.app));
    t.app.state = Screen::setting;

    t.finger_at(60, 60, true, true, false);
    back_from_about_setting(t.app);
    bool highlighted = false;
    for (const auto& c : t.gfx.commands()) {
        highlighted |= c.kind == DrawCommand::Kind::circle && c.tint == t.app.labe_main_color &&
                       c.alpha == 0.3;
    }
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(t.app.state, Screen::setting);
    EXPECT_TRUE(t.ads.banner_visible());

    t.finger_at(60, 60, false, false, true);
    back_from_about_setting(t.app);
    EXPECT_EQ(t.app.state, Screen::list);
    EXPECT_FALSE(t.ads.banner_visible());
}

TEST(BackButton, ActsWhereTheFingerIsLiftedNotWhereItWentDown) {
    ListFrames down_outside;
    down_outside.t.app.state = Screen::about;
    down_outside.press(400, 700);
    down_outside.move(200, 300);
    down_outside.release(60, 60);
    EXPECT_EQ(down_outside.t.app.state, Screen::list);

    ListFrames down_inside;
    down_inside.t.app.state = Screen::about;
    down_inside.press(60, 60);
    down_inside.move(200, 300);
    down_inside.release(400, 700);
    EXPECT_EQ(down_inside.t.app.state, Screen::about);
}

}  // namespace
}  // namespace rafilon
