#include <gtest/gtest.h>

#include "app/main_object.h"
#include "catalogue/reciter_table.h"
#include "catalogue/track_catalogue.h"
#include "settings/stored_settings.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::TestPlatform;

struct InfoScreen {
    explicit InfoScreen(Screen screen) {
        main.create();
        t.app.nav.state = screen;
    }
    // One frame with the finger resting at (x, y), not down.
    void frame(float x = 700, float y = 1270) { run(x, y, false, false); }
    // A tap at (x, y): the finger goes down in one frame and is lifted in the next.
    void tap(float x, float y) {
        run(x, y, true, false);
        run(x, y, false, true);
    }
    void run(float x, float y, bool pressed, bool released) {
        t.finger_at(x, y, pressed, pressed, released);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    int frame_of(const std::string& sprite, float x, float y) const {
        for (const auto& c : t.gfx.commands()) {
            if (c.sprite == sprite && c.x == x && c.y == y) {
                return c.frame;
            }
        }
        return -1;
    }
    TestPlatform t;
    MainObject main{t.app};
};

TEST(ReaderSelection, AReleaseOnARowChoosesStoresAndRebuildsTheTracks) {
    InfoScreen s(Screen::select_reader);
    s.tap(360, 410);  // the gap between the first two rows
    EXPECT_EQ(s.t.app.catalogue.selected_reader_i, 0);
    EXPECT_TRUE(s.t.calls("ini_write").empty());

    s.tap(360, 600);  // the third row
    EXPECT_EQ(s.t.app.catalogue.selected_reader_i, 2);
    const std::string key = reciter_entries[2].folder_key;
    EXPECT_EQ(s.t.app.catalogue.tracks.front().path, key + "/067.ogg");
    EXPECT_EQ(read_reader_choice(s.t.ini), 2);

    s.frame();  // the list keeps the choice
    EXPECT_EQ(s.t.app.chooser.tmp_selected_reader_i, 2);
}

// Whether the last frame lists a control with LABEL, and of which role.
bool listed(const App& app, const std::string& label, ControlRole role) {
    const Control* control = testing::control_labelled(app, label);
    return control != nullptr && control->role == role;
}

// The text listed under the keeping control.
std::string keeping_status(const App& app) {
    for (const Control& control : app.ui.controls) {
        if (control.role == ControlRole::text && control.rect.top > 1070) {
            return control.label;
        }
    }
    return {};
}

TEST(ReaderSelection, TheChosenReciterIsKeptForOfflineAfterItsEstimateAndRemovedOnceKept) {
    InfoScreen s(Screen::select_reader);
    s.frame();
    EXPECT_FALSE(listed(s.t.app, "تنزيل التلاوات", ControlRole::button)) << "no keeper, no control";

    testing::ScriptedKeeper& keeper = s.t.keeper;
    keeper.present = true;
    keeper.state.total = 11;
    s.frame();
    EXPECT_EQ(keeping_status(s.t.app), "جارٍ حساب المساحة اللازمة");
    keeper.state.bytes_to_keep = 4.25e6;
    keeper.state.bytes_free = 1.2e8;
    s.frame();
    EXPECT_EQ(keeping_status(s.t.app), "ستشغل نحو ٤٫٢ ميغابايت، والمتاح ١٢٠ ميغابايت.");
    keeper.state.bytes_free = 10.74e9;
    s.frame();
    EXPECT_EQ(keeping_status(s.t.app), "ستشغل نحو ٤٫٢ ميغابايت، والمتاح ١١ غيغابايت.");

    s.tap(360, 600);  // the third reciter: the control keeps that one's tracks
    const std::vector<std::string> third = track_paths(s.t.app.catalogue.tracks);
    EXPECT_EQ(keeper.polled, third);
    const auto at = testing::centre_of(s.t.app, "تنزيل التلاوات");
    ASSERT_TRUE(at);
    s.tap(at->x, at->y);
    ASSERT_EQ(keeper.kept.size(), 1u);
    EXPECT_EQ(keeper.kept[0], third);
    EXPECT_EQ(third.size(), 11u);
    EXPECT_EQ(third.front(), std::string(reciter_entries[2].folder_key) + "/067.ogg");

    // While it runs the control shows how far it is, and a tap does nothing.
    keeper.state.running = true;
    keeper.state.kept = 3;
    s.frame();
    EXPECT_TRUE(listed(s.t.app, "تنزيل التلاوات ٣ / ١١", ControlRole::text));
    s.tap(at->x, at->y);
    EXPECT_EQ(keeper.kept.size(), 1u);

    // Tracks that could not be fetched are said, and a tap tries again.
    keeper.state.running = false;
    keeper.state.kept = 9;
    keeper.state.failed = 2;
    s.frame();
    EXPECT_EQ(keeping_status(s.t.app), "تعذّر تنزيل ٢ من ١١، وحُفظ الباقي. اضغط للمحاولة مرة أخرى.");
    s.tap(at->x, at->y);
    EXPECT_EQ(keeper.kept.size(), 2u);

    // All kept: the control removes them.
    keeper.state.kept = 11;
    keeper.state.failed = 0;
    s.frame();
    EXPECT_FALSE(listed(s.t.app, "تنزيل التلاوات", ControlRole::button));
    ASSERT_TRUE(listed(s.t.app, "حذف التلاوات المنزّلة", ControlRole::button));
    s.tap(at->x, at->y);
    ASSERT_EQ(keeper.removed.size(), 1u);
    EXPECT_EQ(keeper.removed[0], third);
    EXPECT_EQ(keeper.kept.size(), 2u);
}

TEST(AboutScreen, TheLinksAppearOnceTheFadeInIsCompleteAndOpenTheirPages) {
    InfoScreen s(Screen::about);
    for (int i = 1; i < 20; ++i) {
        s.frame();
        EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 600), -1) << "frame " << i;
    }
    s.frame(300, 640);
    EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 600), 0);  // a finger resting there is no press
    s.run(300, 640, true, false);
    EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 600), 1);  // lit under the finger
    EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 930), 2);
    s.run(300, 640, false, true);
    s.tap(300, 970);
    const auto opened = s.t.calls("open_url");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["args"][0], s.t.app.about._fb_url_nuvira_apps_site);
    EXPECT_EQ(opened[1]["args"][0], s.t.app.about._fb_url_nuvira_site);

    // The fade-in is shared and never set back: the settings screen is at full strength at once.
    s.t.app.nav.state = Screen::setting;
    s.frame();
    EXPECT_GE(s.t.app.look.nuvira_alpha, 1 - 1e-9);
}

TEST(AboutScreen, TheCreditBeginsWithTheYearOfStartUp) {
    TestPlatform t;
    t.os.date = {2031, 5, 1};
    MainObject main(t.app);
    main.create();
    EXPECT_EQ(t.app.about._about_title.substr(0, 12), U"2031 - 2019 ");
}

}  // namespace
}  // namespace rafilon
