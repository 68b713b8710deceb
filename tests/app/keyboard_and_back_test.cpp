// The keyboard over the controls of each screen, and the one back that the
// Escape key and the phone's back gesture share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/back_navigation.h"
#include "tests/screens/screen_frames.h"

namespace rafilon {
namespace {

using testing::Screens;

// The labels Tab reaches from no focus, one press a frame, until it comes round.
std::vector<std::string> tab_order(Screens& s, Key key) {
    // Must start with no focus, or the first label reached depends on where the focus was. Forty
    // presses bound the loop should the focus not come round.
    std::vector<std::string> reached;
    for (int i = 0; i < 40; ++i) {
        s.press({key});
        // Compared with the first label before being added, so the list holds one round and
        // doesn't end with its first label again.
        if (!reached.empty() && s.t.app.focus.focused_control == reached.front()) {
            break;
        }
        reached.push_back(s.t.app.focus.focused_control);
    }
    return reached;
}

TEST(Keyboard, TabGoesThroughTheControlsInListOrderAndComesRound) {
    Screens s;
    s.t.app.nav.state = Screen::setting;
    s.idle(1);
    const std::vector<std::string> forward = tab_order(s, Key::tab);
    EXPECT_EQ(forward, (std::vector<std::string>{"حجم صغير", "حجم وسط", "حجم كبير",
                                                 "عدم اطفاء الشاشة", "اظهار الشمعة", "اظهار النقش",
                                                 "انتقال الى القارئ التالي عند الانتهاء",
                                                 "تكرار عند الانتهاء", "رجوع"}));
    // The forward round ended with the focus on its first control. Cleared, Shift+Tab enters from
    // the end, so the labels come in reverse and are turned round for the comparison.
    s.t.app.focus.focused_control.clear();
    const std::vector<std::string> backward = tab_order(s, Key::shift_tab);
    EXPECT_EQ(std::vector<std::string>(backward.rbegin(), backward.rend()), forward);
}

TEST(Keyboard, EnterOnTheFocusedSurahOpensItAndTheRingIsDrawnOverIt) {
    Screens s;
    s.idle(200);
    s.press({Key::tab});
    EXPECT_EQ(s.t.app.focus.focused_control, "سورة الملك");
    const Control* surah = testing::control_labelled(s.t.app, "سورة الملك");
    ASSERT_NE(surah, nullptr);
    bool ringed = false;
    // The ring is known by being an outlined rectangle whose top left corner is that of the
    // surah's control.
    for (const DrawCommand& c : s.t.gfx.commands()) {
        ringed = ringed || (c.kind == DrawCommand::Kind::rectangle && c.outline &&
                            c.x == surah->rect.left && c.y == surah->rect.top);
    }
    EXPECT_TRUE(ringed);

    // The keys act in the order given: Tab moves on to the next control, Shift+Tab comes back to
    // the first surah and Enter opens it.
    s.press({Key::tab, Key::shift_tab, Key::enter});
    s.idle(1);
    EXPECT_EQ(s.t.app.nav.state, Screen::show);
    EXPECT_EQ(s.t.audio.last_start, s.t.app.catalogue.tracks[0].path);
    EXPECT_EQ(s.t.app.focus.focused_control, "") << "a new screen starts with no focus";
}

TEST(Keyboard, SpaceActsOnTheFocusOrElsePausesAndTheArrowsSeekFiveSeconds) {
    Screens s;
    s.open_reading();
    // The position is set by hand before each press, which gives the seeks known starting points:
    // 3 - 5 = -2 is raised to 0, 120 + 5 = 125 stands, and 298 + 5 = 303 is cut to the length,
    // 300.
    s.t.audio.position = 3;
    s.t.log.clear();
    s.press({Key::left});
    s.t.audio.position = 120;
    s.press({Key::right});
    s.t.audio.position = 298;
    s.press({Key::right});
    const auto seeks = s.t.calls("extaudio_seek");
    ASSERT_EQ(seeks.size(), 3u);
    EXPECT_EQ(seeks[0]["args"][0], 0);    // not before the start
    EXPECT_EQ(seeks[1]["args"][0], 125);  // five seconds on
    EXPECT_EQ(seeks[2]["args"][0], 300);  // not past the end

    // Nothing has the focus yet, so Space toggles the playback: the first press pauses, the second
    // resumes.
    s.press({Key::space});
    EXPECT_EQ(s.t.audio.pauses, 1);
    s.press({Key::space});
    EXPECT_EQ(s.t.audio.resumes, 1);

    s.press({Key::tab, Key::space});  // the menu button is focused: Space opens the menu
    EXPECT_TRUE(s.t.app.reading.menu.slidemenu);
    // Still the one pause from before: a focused control takes Space away from the playback.
    EXPECT_EQ(s.t.audio.pauses, 1);
}

TEST(Keyboard, TheSeekBarIsReachedButNotTappedByItsLabel) {
    Screens s;
    s.open_reading();
    s.tap("القائمة");
    s.idle(16);
    s.press({Key::tab});
    EXPECT_EQ(s.t.app.focus.focused_control, "موضع التلاوة");
    s.press({Key::enter});
    // Still -1, so Enter caused no seek, and the menu stays open.
    EXPECT_EQ(s.t.audio.last_seek, -1);
    EXPECT_TRUE(s.t.app.reading.menu.slidemenu);
}

struct BackCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and work only
    // through the Screens they are given.
    void (*open)(Screens&);
    Screen after;
    bool menu_open_after;
    int stops;  // the recitation stops on leaving the reading screen
};

TEST(BackNavigation, EachScreensBackLeadsToTheListWhichHasNone) {
    for (const BackCase& c : std::vector<BackCase>{
             {"list", [](Screens& s) { s.idle(1); }, Screen::list, false, 0},
             {"reading", [](Screens& s) { s.open_reading(); }, Screen::list, false, 1},
             {"open menu",
              [](Screens& s) {
                  s.open_reading();
                  s.tap("القائمة");
                  s.idle(16);
              },
              Screen::show, false, 0},
             {"settings",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::setting;
                  s.idle(1);
              },
              Screen::list, false, 0},
             {"about",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::about;
                  s.idle(1);
              },
              Screen::list, false, 0},
             {"reader chooser",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::select_reader;
                  s.idle(1);
              },
              Screen::list, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        Screens s;
        c.open(s);
        // Read before the key is pressed, as the expectations below are worked out from it. The
        // list has depth 0, the reading screen 1 and the open menu over it 2.
        const int depth = back_depth(s.t.app);
        s.press({Key::back});
        EXPECT_EQ(s.t.app.nav.state, c.after);
        EXPECT_EQ(s.t.app.reading.menu.slidemenu, c.menu_open_after);
        EXPECT_EQ(s.t.audio.stops, c.stops);
        // One press takes off one level: the open menu goes from 2 to 1, the settings from 1 to 0,
        // and the list stays at 0.
        EXPECT_EQ(back_depth(s.t.app), std::max(depth - 1, 0));
        // Goes back once more, and succeeds only if a level was left, as with the open menu. It
        // changes the state, so it has to come after the other checks; from the reading screen it
        // would also add a stop.
        EXPECT_EQ(go_back(s.t.app), depth > 1);
    }
}

}  // namespace
}  // namespace rafilon
