/*
 * Drives touch handling with scripted finger frames and checks which control reacts. A test starts
 * a frame, declares controls by label and rectangle, and reads whether the finger is over one and
 * whether its release acts there. Two states run through this: the control a press began on, which
 * carries over to later frames, and the release, which the first control to act uses up for its
 * frame. Declaration order therefore matters, and a control has to be declared in the press frame
 * for its release to count. Later tests cover the control list and the back button.
 */
#include "screens/touch.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/ad_layer.h"
#include "screens/drag_scroll.h"
#include "screens/labels.h"
#include "screens/shared_controls.h"
#include "tests/screens/list_frames.h"
#include "tests/screens/reading_fixture.h"

namespace rafilon {
namespace {

using testing::control_labelled;
using testing::ListFrames;
using testing::ReadingScreen;
using testing::TestPlatform;

// A frame context of its own, whose frames a test starts by hand.
struct Frames {
    // Starts a frame with the finger at (x, y): down, held or lifted.
    Ui& at(float x, float y, bool pressed, bool held, bool released) {
        Finger finger;
        finger.x = x;
        finger.y = finger.raw_y = y;
        finger.pressed = pressed;
        finger.held = held;
        finger.released = released;
        // begin_frame resets what belongs to a single frame, the control list and the taken
        // release, but keeps the owner of the press. Calls on ui after it share one frame until
        // the next call.
        ui.begin_frame(finger);
        return ui;
    }
    Ui& press(float x, float y) { return at(x, y, true, true, false); }
    Ui& hold(float x, float y) { return at(x, y, false, true, false); }
    Ui& lift(float x, float y) { return at(x, y, false, false, true); }

    Graphics gfx;
    Ui ui{gfx};
};

// The bounds are exclusive on all four sides: in the box from 100 to 300, x = 100.5 is inside
// while 100 and 300 are not.
TEST(Touch, CheckTouchHoldsStrictlyInside) {
    Frames f;
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{200, 300, true}, Case{100.5f, 200.5f, true},
                          Case{299.5f, 399.5f, true}, Case{100, 300, false}, Case{300, 300, false},
                          Case{200, 200, false}, Case{200, 400, false}, Case{100, 200, false},
                          Case{99, 300, false}, Case{200, 401, false}}) {
        f.lift(c.x, c.y);
        EXPECT_EQ(check_touch(f.ui, {100, 200, 300, 400}), c.inside) << c.x << "," << c.y;
    }
}

// With left 200 and right 100, no x is both above 200 and below 100. check_touch does not put
// swapped edges in order, so such a box has no inside.
TEST(Touch, ReversedRectangleNeverHoldsTheFinger) {
    Frames f;
    for (float x : {0.0f, 100.0f, 150.0f, 200.0f, 250.0f}) {
        f.hold(x, 300);
        EXPECT_FALSE(check_touch(f.ui, {200, 200, 100, 400})) << x;
        EXPECT_FALSE(check_touch(f.ui, {100, 400, 200, 200})) << x;
    }
}

// A press at the centre of one control, then a frame with the finger at (x, y),
// lifted there when RELEASED, after the content has moved by MOVED since the press.
struct ControlCase {
    const char* what;
    float x, y;
    bool released;
    double moved;
    bool over, button_acts, tap_acts;
};

// A tap differs from a button in one thing: the content must also have stayed still between press
// and lift. The limit is exclusive and ignores direction, so a move of 3.9 still acts while 4 and
// -4 do not.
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
            DragScroll scroll;
            // Here can_click plays the scroll position at the press and _y_slide the position now:
            // a move of 3.9 compares 16 with 19.9. Starting from 16 rather than 0 shows that the
            // difference counts, not the position.
            scroll.can_click = 16;
            scroll._y_slide = 16 + c.moved;
            const bool still = slide_can_touch(scroll);
            Frames f;
            auto touch = [&](Ui& ui) {
                return tap ? touch_tap(ui, "A", box, still) : touch_button(ui, "A", box);
            };
            // The press frame has to declare the control under the same label, or the lift in the
            // next frame would have no owner and nothing would act.
            touch(f.press(200, 300));
            const ControlTouch second = touch(f.at(c.x, c.y, false, !c.released, c.released));
            EXPECT_EQ(second.over, c.over) << c.what;
            EXPECT_EQ(second.released, tap ? c.tap_acts : c.button_acts)
                << c.what << " tap " << tap;
        }
    }
}

TEST(ControlTouch, ThePressedLookEndsWithTheTouch) {
    const Rect box{100, 200, 300, 400};
    Frames f;
    EXPECT_TRUE(touch_button(f.press(200, 300), "A", box).over);
    EXPECT_TRUE(touch_button(f.hold(200, 300), "A", box).over);
    EXPECT_TRUE(touch_button(f.lift(200, 300), "A", box).over);
    // The finger's last known position is still inside, but nothing is touching.
    EXPECT_FALSE(touch_button(f.at(200, 300, false, false, false), "A", box).over);
    // A mouse moved over a control without its button down is no press either.
    EXPECT_FALSE(touch_button(f.at(250, 350, false, false, false), "A", box).over);
}

// Frames of a finger over two buttons, A and B, side by side; each frame
// declares A, then B.
struct Step {
    float x, y;
    bool pressed, held, released;
};
constexpr Step press_on(float x) {
    return {x, 200, true, true, false};
}
constexpr Step hold_on(float x) {
    return {x, 200, false, true, false};
}
constexpr Step lift_on(float x) {
    return {x, 200, false, false, true};
}
// The centres of A (100 to 300) and B (400 to 600), and a point to the right of both. The steps
// use y = 200, halfway down both buttons, so x alone decides which one is hit.
constexpr float on_a = 200, on_b = 500, on_neither = 700;

struct OwnerCase {
    const char* what;
    std::vector<Step> steps;
    int a_acts, b_acts;
};

// The press picks the owner and a slide does not change it: sliding over A and back leaves B the
// owner, while a press outside both leaves none, even if the finger lifts on A.
TEST(PressOwner, AReleaseCountsOnlyOnTheControlThePressBeganOn) {
    const Rect a{100, 100, 300, 300}, b{400, 100, 600, 300};
    for (const OwnerCase& c : {
             OwnerCase{"down and up on A", {press_on(on_a), lift_on(on_a)}, 1, 0},
             OwnerCase{"down and up on A in one frame", {{on_a, 200, true, true, true}}, 1, 0},
             OwnerCase{"down on A, slid to B, up on B",
                       {press_on(on_a), hold_on(on_b), lift_on(on_b)},
                       0,
                       0},
             OwnerCase{"down on A, up on B", {press_on(on_a), lift_on(on_b)}, 0, 0},
             OwnerCase{"down on B, slid over A and back, up on B",
                       {press_on(on_b), hold_on(on_a), hold_on(on_b), lift_on(on_b)},
                       0,
                       1},
             OwnerCase{"down outside both, slid to A, up on A",
                       {press_on(on_neither), hold_on(on_a), lift_on(on_a)},
                       0,
                       0},
             OwnerCase{"down on A, up outside, then down and up on B",
                       {press_on(on_a), lift_on(on_neither), press_on(on_b), lift_on(on_b)},
                       0,
                       1},
             OwnerCase{"a tap on A, then down outside and up on A",
                       {press_on(on_a), lift_on(on_a), press_on(on_neither), lift_on(on_a)},
                       1,
                       0},
         }) {
        Frames f;
        int a_acts = 0, b_acts = 0;
        for (const Step& s : c.steps) {
            Ui& ui = f.at(s.x, s.y, s.pressed, s.held, s.released);
            // Adding the bool counts the frames that act. In the last case the first tap gives 1;
            // the later press outside has to end A's ownership, or the second lift would make it
            // 2.
            a_acts += touch_button(ui, "A", a).released;
            b_acts += touch_button(ui, "B", b).released;
        }
        EXPECT_EQ(a_acts, c.a_acts) << c.what;
        EXPECT_EQ(b_acts, c.b_acts) << c.what;
    }
}

TEST(ControlTouch, TheFirstControlToActTakesTheReleaseForTheFrame) {
    const Rect box{100, 200, 300, 400}, away{0, 0, 50, 50};
    Frames f;
    // The press is the first control's under the finger, the tap "A".
    touch_button(f.press(200, 300), "away", away);
    touch_tap(f.ui, "A", box, true);
    touch_button(f.ui, "A", box);

    Ui& ui = f.lift(200, 300);
    EXPECT_FALSE(touch_button(ui, "away", away).released);  // not over it: leaves the release
    EXPECT_FALSE(touch_tap(ui, "A", box, false).released);  // a drag, not a tap: leaves it too
    EXPECT_FALSE(touch_button(ui, "B", box).released);      // over it, but the press was not its
    EXPECT_TRUE(touch_button(ui, "A", box).released);       // a control of the same label takes it
    // The same button again in the same frame: over still holds, since the finger has not moved,
    // but the release is gone. That is also why release_outside fails below although (200, 300) is
    // outside the away box.
    const ControlTouch later = touch_button(ui, "A", box);
    EXPECT_TRUE(later.over);
    EXPECT_FALSE(later.released);
    EXPECT_FALSE(touch_tap(ui, "A", box, true).released);
    EXPECT_FALSE(release_outside(ui, away));

    // A drag on a tap leaves the release to a release outside tested after it.
    touch_tap(f.press(200, 300), "A", box, true);
    touch_tap(f.lift(200, 300), "A", box, false);
    EXPECT_TRUE(release_outside(f.ui, away));
}

// release_outside is the reverse of a strict hit test: a lift exactly on the panel's right edge at
// 457 or its top edge at 0 is outside. It needs a lift, so the finger held at (600, 300) does not
// count.
TEST(ControlTouch, ReleaseOutsideCountsTheEdgesAsOutsideAndTakesTheRelease) {
    const Rect panel{0, 0, 457, 550}, canvas{0, 0, 720, 1280};
    struct Case {
        float x, y;
        bool released, outside;
    };
    for (const Case& c :
         {Case{200, 300, true, false}, Case{457, 300, true, true}, Case{200, 0, true, true},
          Case{600, 300, true, true}, Case{600, 300, false, false}}) {
        Frames f;
        touch_button(f.press(c.x, c.y), "canvas", canvas);
        Ui& ui = f.at(c.x, c.y, false, !c.released, c.released);
        // Tested before the canvas is declared: lifted at (600, 300) it takes the release and the
        // canvas does not act, while at (200, 300) it declines and the canvas does.
        EXPECT_EQ(release_outside(ui, panel), c.outside) << c.x << "," << c.y;
        EXPECT_EQ(touch_button(ui, "canvas", canvas).released, c.released && !c.outside)
            << c.x << "," << c.y;
    }
}

// Two taps in a row have to flip the setting twice. If the release taken by the first tap stayed
// taken, the second would do nothing and the value would not return to where it began.
TEST(ControlTouch, EveryFrameStartsWithItsReleaseUntaken) {
    ListFrames f;
    f.t.app.nav.state = Screen::setting;
    f.idle();
    const bool candle = f.t.app.settings.candle;
    f.tap("اظهار الشمعة");
    EXPECT_NE(f.t.app.settings.candle, candle);
    f.tap("اظهار الشمعة");
    EXPECT_EQ(f.t.app.settings.candle, candle);
}

// Declaring a control lists it whether or not the finger is on it. A tap refused because of a drag
// is listed too, and with the button role.
TEST(ControlsList, ListsWhatIsDeclaredInDrawingOrderAndStartsEmptyEachFrame) {
    Frames f;
    Ui& ui = f.hold(5, 5);
    touch_button(ui, "button", {10, 20, 30, 40});
    declare_text(ui, ControlRole::heading, "heading", {0, 0, 720, 100});
    Control toggle;
    toggle.role = ControlRole::toggle;
    toggle.label = "toggle";
    toggle.rect = {50, 60, 70, 80};
    toggle.checked = false;
    touch_control(ui, toggle);
    touch_tap(ui, "tap", {1, 2, 3, 4}, false);
    declare_text(ui, ControlRole::text, "line", {5, 6, 7, 8});

    struct Listed {
        ControlRole role;
        const char* label;
        Rect rect;
    };
    const std::vector<Listed> expected = {{ControlRole::button, "button", {10, 20, 30, 40}},
                                          {ControlRole::heading, "heading", {0, 0, 720, 100}},
                                          {ControlRole::toggle, "toggle", {50, 60, 70, 80}},
                                          {ControlRole::button, "tap", {1, 2, 3, 4}},
                                          {ControlRole::text, "line", {5, 6, 7, 8}}};
    ASSERT_EQ(ui.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Control& c = ui.controls[i];
        EXPECT_EQ(c.role, expected[i].role) << i;
        EXPECT_EQ(c.label, expected[i].label) << i;
        EXPECT_EQ(c.rect.left, expected[i].rect.left) << i;
        EXPECT_EQ(c.rect.top, expected[i].rect.top) << i;
        EXPECT_EQ(c.rect.right, expected[i].rect.right) << i;
        EXPECT_EQ(c.rect.bottom, expected[i].rect.bottom) << i;
        EXPECT_EQ(c.checked.has_value(), c.role == ControlRole::toggle) << i;
        EXPECT_FALSE(c.value.has_value()) << i;
    }
    // An empty optional does not equal false, so this shows that the toggle lists an unchecked
    // state and not a missing one.
    EXPECT_EQ(ui.controls[2].checked, false);

    f.hold(5, 5);
    EXPECT_TRUE(f.ui.controls.empty());
}

// The value is the position over the length: 75 gives 0.25 and 300 gives 1, so the audio used here
// is 300 long.
TEST(ControlsList, TheSeekBarIsASliderHoldingThePlayedShare) {
    ReadingScreen r;
    r.t.audio.position = 75;
    r.open_menu();
    const Control* bar = control_labelled(r.t.app, seek_label);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role, ControlRole::slider);
    EXPECT_EQ(bar->value, 0.25);
    EXPECT_FALSE(bar->checked.has_value());
    // The zone a release seeks in, from the bar's left end, 500 long, reaching
    // 40 above and below the bar drawn from 60 to 70.
    EXPECT_EQ(bar->rect.left, 70);
    EXPECT_EQ(bar->rect.right, 570);
    EXPECT_EQ(bar->rect.top, 20);
    EXPECT_EQ(bar->rect.bottom, 110);

    r.t.audio.position = 300;
    r.frame();
    // The list starts empty in each frame, so the control has to be looked up again; the earlier
    // pointer belongs to the previous frame's list.
    bar = control_labelled(r.t.app, seek_label);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value, 1);
}

// The back button from the about screen: pressed at its centre, lifted at (x, y).
struct BackCase {
    float x, y;
    bool acts;
};

// The square runs from 10 to 110 on both axes with its edges excluded: 11 and 109 act, 10 and 110
// do not. Its corners count, although the highlight is drawn as a circle.
TEST(BackButton, ActsOnAReleaseAnywhereStrictlyInsideItsSquare) {
    for (const BackCase& c :
         {BackCase{60, 60, true}, BackCase{11, 11, true}, BackCase{109, 11, true},
          BackCase{109, 109, true}, BackCase{10, 60, false}, BackCase{110, 60, false},
          BackCase{60, 10, false}, BackCase{60, 110, false}}) {
        ListFrames f;
        f.t.app.nav.state = Screen::about;
        f.press(60, 60);
        f.release(c.x, c.y);
        EXPECT_EQ(f.t.app.nav.state, c.acts ? Screen::list : Screen::about) << c.x << "," << c.y;
    }
}

TEST(BackButton, HighlightsWhileTouchedAndHidesTheBanner) {
    TestPlatform t;
    App& app = t.app;
    // The banner has to be up before the button can hide it. The check after the press confirms
    // that it was showing and that pressing alone leaves it there.
    app.ad_layer.ADMOB_Initialized = true;
    Banner_create(app.ads());
    show_banner(app.ads());
    app.nav.state = Screen::setting;

    t.finger_at(60, 60, true, true, false);
    app.ui.begin_frame(t.finger);
    back_from_about_setting(app.ui, app.look, app.ads(), app.nav);
    bool highlighted = false;
    for (const auto& c : t.gfx.commands()) {
        highlighted |= c.kind == DrawCommand::Kind::circle && c.tint == app.look.labe_main_color &&
                       c.alpha == 0.3;
    }
    EXPECT_TRUE(highlighted);
    EXPECT_FALSE(app.nav.requested.has_value());
    EXPECT_TRUE(t.ads.banner_visible());

    t.finger_at(60, 60, false, false, true);
    app.ui.begin_frame(t.finger);
    back_from_about_setting(app.ui, app.look, app.ads(), app.nav);
    EXPECT_EQ(app.nav.requested, Screen::list);
    EXPECT_EQ(app.nav.state, Screen::setting) << "the controller applies the request";
    EXPECT_FALSE(t.ads.banner_visible());
}

TEST(BackButton, ActsOnlyWhenTheFingerWentDownAndIsLiftedOnIt) {
    struct Case {
        const char* what;
        float down_x, down_y, up_x, up_y;
        bool acts;
    };
    for (const Case& c : {Case{"down outside, lifted on it", 400, 700, 60, 60, false},
                          Case{"down on it, lifted outside", 60, 60, 400, 700, false},
                          Case{"down on it, slid away and back", 60, 60, 60, 60, true}}) {
        ListFrames f;
        f.t.app.nav.state = Screen::about;
        f.press(c.down_x, c.down_y);
        // Each case passes through (200, 300), outside the button's square of 10 to 110, so the
        // third shows that leaving and coming back keeps the press with the button.
        f.move(200, 300);
        f.release(c.up_x, c.up_y);
        EXPECT_EQ(f.t.app.nav.state, c.acts ? Screen::list : Screen::about) << c.what;
    }
}

}  // namespace
}  // namespace rafilon
