#include <gtest/gtest.h>

#include "app/main_object.h"
#include "catalogue/reciter_table.h"
#include "settings/stored_settings.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::TestPlatform;

struct InfoScreen {
    explicit InfoScreen(Screen screen) {
        main.create();
        t.app.state = screen;
    }
    // One frame with the finger resting at (x, y), lifted there when RELEASED.
    void frame(float x = 700, float y = 1270, bool released = false) {
        t.finger_at(x, y, false, false, released);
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
    s.frame(360, 410, true);  // the gap between the first two rows
    EXPECT_EQ(s.t.app.selected_reader_i, 0);
    EXPECT_TRUE(s.t.calls("ini_write").empty());

    s.frame(360, 600, true);  // the third row
    EXPECT_EQ(s.t.app.selected_reader_i, 2);
    const std::string key = reciter_entries[2].folder_key;
    EXPECT_EQ(s.t.g.audio_filename_arr.front(), key + "/067.ogg");
    EXPECT_EQ(read_reader_choice(s.t.app), 2);

    s.frame();  // the list keeps the choice
    EXPECT_EQ(s.t.app.tmp_selected_reader_i, 2);
}

TEST(AboutScreen, TheLinksAppearOnceTheFadeInIsCompleteAndOpenTheirPages) {
    InfoScreen s(Screen::about);
    for (int i = 1; i < 20; ++i) {
        s.frame();
        EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 600), -1) << "frame " << i;
    }
    s.frame(300, 640);
    EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 600), 1);  // lit under the finger
    EXPECT_EQ(s.frame_of("_spr_fb_spr", 200, 930), 2);
    s.frame(300, 640, true);
    s.frame(300, 970, true);
    const auto opened = s.t.calls("open_url");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["args"][0], s.t.app._fb_url_nuvira_apps_site);
    EXPECT_EQ(opened[1]["args"][0], s.t.app._fb_url_nuvira_site);

    // The fade-in is shared and never set back: the settings screen is at full strength at once.
    s.t.app.state = Screen::setting;
    s.frame();
    EXPECT_GE(s.t.app.nuvira_alpha, 1 - 1e-9);
}

TEST(AboutScreen, TheCreditBeginsWithTheYearOfStartUp) {
    TestPlatform t;
    t.os.date = {2031, 5, 1};
    MainObject main(t.app);
    main.create();
    EXPECT_EQ(t.app._about_title.substr(0, 12), U"2031 - 2019 ");
}

}  // namespace
}  // namespace rafilon
