/*
 * Taps the settings screen at fixed canvas positions and checks the changed settings, the sections
 * written to storage and the power-saving call. A tap is two frames, finger down and finger
 * lifted, and each frame steps the app, clears the recorded drawing and draws again. The drawing
 * therefore shows only the last frame, while the platform's log grows until a test clears it.
 */
#include "screens/setting_screen.h"

#include <gtest/gtest.h>

#include "app/main_object.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::TestPlatform;

struct SettingsScreen {
    SettingsScreen() {
        main.create();
        t.app.nav.state = Screen::setting;
        // Drops the calls made during start-up, so that the tests count only what their taps
        // cause.
        t.log.clear();
    }
    // A tap at (x, y): the finger goes down in one frame and is lifted in the next.
    void release_at(float x, float y) {
        frame(x, y, true, false);
        frame(x, y, false, true);
    }
    void frame(float x, float y, bool pressed, bool released) {
        t.finger_at(x, y, pressed, pressed, released);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    // Sections written by each ini_write call, in order.
    std::vector<std::string> written_sections() const {
        std::vector<std::string> sections;
        for (const auto& call : t.calls("ini_write")) {
            sections.push_back(call["args"][1]);
        }
        return sections;
    }
    // Must stay before main, which is built from t.app; members are initialised in the order of
    // declaration.
    TestPlatform t;
    MainObject main{t.app};
};

TEST(SettingsScreen, GoNextAndRepeatExcludeEachOtherAndAreWrittenTogether) {
    SettingsScreen s;
    s.release_at(360, 1100);  // repeat on: go-next off
    EXPECT_TRUE(s.t.app.settings.repeat_var);
    EXPECT_FALSE(s.t.app.settings.go_reader_var);
    // The tapped setting is written first, then the one it switches off.
    EXPECT_EQ(s.written_sections(), (std::vector<std::string>{"repeat_var", "go_reader"}));
    s.t.log.clear();
    s.release_at(360, 1100);  // repeat off: go-next stays off
    EXPECT_FALSE(s.t.app.settings.repeat_var);
    EXPECT_FALSE(s.t.app.settings.go_reader_var);
    s.t.log.clear();
    s.release_at(360, 950);  // go-next on
    EXPECT_TRUE(s.t.app.settings.go_reader_var);
    EXPECT_EQ(s.written_sections(), (std::vector<std::string>{"go_reader", "repeat_var"}));
}

TEST(SettingsScreen, KeepScreenToggleWritesAndSwitchesPowerSaving) {
    SettingsScreen s;
    s.release_at(360, 500);
    EXPECT_FALSE(s.t.app.settings.screen);
    EXPECT_EQ(s.written_sections(), (std::vector<std::string>{"SCREEN"}));
    ASSERT_EQ(s.t.calls("power_saving").size(), 1u);
    EXPECT_EQ(s.t.calls("power_saving")[0]["args"][0], "on");
}

TEST(SettingsScreen, TextSizeOptionsHitStrictlyInsideTheirOwnRectangle) {
    SettingsScreen s;
    // This is x = 305, the right edge of small and the left edge of medium; neither takes it, so
    // nothing is written.
    s.release_at(360 - 130 + 75, 350);  // the edge small and medium share
    EXPECT_TRUE(s.written_sections().empty());
    s.release_at(360 - 130, 350);
    EXPECT_EQ(s.t.app.settings._size_of_text, 0);
    s.release_at(360 + 170, 350);
    EXPECT_EQ(s.t.app.settings._size_of_text, 2);
    EXPECT_EQ(s.written_sections(), (std::vector<std::string>{"_size_of_text", "_size_of_text"}));
}

TEST(SettingsScreen, AToggleDrawsItsOldStateInTheFrameOfTheRelease) {
    SettingsScreen s;
    s.release_at(360, 650);  // candle off
    int frame_drawn = -1;
    for (const auto& c : s.t.gfx.commands()) {
        if (c.sprite == "onoffSPR" && c.y == 650) {
            frame_drawn = c.frame;
        }
    }
    // Frame 1 is the picture for on, although the setting is already off when this is checked.
    EXPECT_EQ(frame_drawn, 1);
    EXPECT_FALSE(s.t.app.settings.candle);
}

}  // namespace
}  // namespace rafilon
