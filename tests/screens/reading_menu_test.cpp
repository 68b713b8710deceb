/*
 * Exercises the reading screen's slide-in menu: opening, closing, sharing, pausing, seeking and
 * going back to the list. A test usually calls open_menu, whose 16 extra frames bring the panel to
 * rest, and then releases the finger at a fixed point. The outcome is read from the app's state,
 * the test player and banner, and the log of platform calls, where the order of entries matters
 * too. Each choice of an item closes the menu, so a second choice needs another open_menu; a seek
 * leaves it open.
 */
#include <gtest/gtest.h>

#include "catalogue/surah_texts.h"
#include "platform/utf8.h"
#include "settings/stored_settings.h"
#include "tests/screens/reading_fixture.h"

namespace rafilon {
namespace {

using testing::ReadingScreen;

// Heights of the three items, tapped at x 200, well inside the panel. The same heights further
// right test releases that miss the panel.
constexpr float share_y = 160, pause_y = 260, back_y = 360;

// Callers rely on the order of drawing: with the menu open, the panel comes first, then the whole
// seek bar, then its played part.
std::vector<DrawCommand> rectangles(const ReadingScreen& r) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& c : r.t.gfx.commands()) {
        if (c.kind == DrawCommand::Kind::rectangle) {
            found.push_back(c);
        }
    }
    return found;
}

// The place in the log of the first call named NAME; -1 when there is none.
std::ptrdiff_t log_index(const ReadingScreen& r, const std::string& name) {
    // Later calls of the same name are ignored, so comparing two results compares first
    // occurrences only.
    const auto& entries = r.t.log.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]["call"] == name) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

TEST(SlideInMenu, OpensFromTheButtonAndSlidesInOverSeventeenFrames) {
    ReadingScreen r;
    App& app = r.t.app;
    r.frame();
    // The button's left edge is at 20 and does not count as part of it, so this release must leave
    // the menu closed.
    r.release_at(20, 80);  // on the button's edge
    EXPECT_FALSE(app.reading.menu.slidemenu);
    ASSERT_EQ(r.sprites("menu_spr").size(), 1u);

    r.release_at(80, 80);
    EXPECT_TRUE(app.reading.menu.slidemenu);
    EXPECT_EQ(app.reading.menu.xx_slide, 940) << "the panel starts moving in the opening frame";
    // Steps of 60 from 1000 give 940 in the opening frame, 40 in the sixteenth and exactly -20 in
    // the seventeenth.
    for (int i = 2; i <= 16; ++i) {
        r.frame();
        EXPECT_GT(app.reading.menu.xx_slide, -20) << i;
    }
    r.frame();
    EXPECT_EQ(app.reading.menu.xx_slide, -20);
    // Further frames must not carry the panel past its resting place.
    r.frames(5);
    EXPECT_EQ(app.reading.menu.xx_slide, -20);
    EXPECT_TRUE(r.sprites("menu_spr").empty());
    const auto panel = rectangles(r).at(0);
    EXPECT_EQ(panel.x, -20);
    EXPECT_EQ(panel.x2, 437);
    EXPECT_EQ(panel.y2, 590);
    EXPECT_EQ(panel.colours.bottom_left, c_black);
}

TEST(SlideInMenu, ReleaseOutsideThePanelOnlyClosesIt) {
    // Beyond the panel at an item's height, on its right and bottom edges, far below.
    for (auto [x, y] :
         {std::pair{600.0f, share_y}, std::pair{457.0f, pause_y}, std::pair{200.0f, 590.0f},
          std::pair{300.0f, 900.0f}, std::pair{600.0f, back_y}}) {
        // A fresh screen for each point, because every one of these releases closes the menu.
        ReadingScreen r;
        App& app = r.t.app;
        r.open_menu();
        r.release_at(x, y);
        EXPECT_FALSE(app.reading.menu.slidemenu) << x << "," << y;
        // Closing puts the panel back at its start at once, with no slide out. The reopening below
        // depends on this: 1000 less one step of 60 is 940.
        EXPECT_EQ(app.reading.menu.xx_slide, 1000);
        EXPECT_TRUE(r.t.calls("share_android_text").empty());
        EXPECT_EQ(r.t.audio.pauses, 0);
        EXPECT_EQ(app.nav.state, Screen::show);
        EXPECT_TRUE(r.sprites("SlideIconSPr").empty());
        r.release_at(80, 80);
        EXPECT_EQ(app.reading.menu.xx_slide, 940) << "the next opening slides in from the start";
    }
}

TEST(SlideInMenu, ReleasesInsideThePanelAwayFromItsControlsDoNothing) {
    ReadingScreen r;
    App& app = r.t.app;
    // The opening release lies in the share item's zone: it only opens the menu.
    r.release_at(80, 130);
    EXPECT_TRUE(app.reading.menu.slidemenu);
    r.frames(16);
    // These points lie on the seek zone's lower edge, below the items, to the right of the share
    // item and just above it. Inside the panel a miss neither acts nor closes the menu.
    for (auto [x, y] : {std::pair{200.0f, 110.0f}, std::pair{200.0f, 500.0f},
                        std::pair{420.0f, share_y}, std::pair{200.0f, 112.0f}}) {
        r.release_at(x, y);
        EXPECT_TRUE(app.reading.menu.slidemenu) << x << "," << y;
    }
    EXPECT_TRUE(r.t.calls("share_android_text").empty());
    EXPECT_EQ(r.t.audio.pauses, 0);
    EXPECT_EQ(r.t.audio.last_seek, -1);
}

TEST(SlideInMenu, ShareSendsTheRawTextOfTheSurahOnScreen) {
    ReadingScreen r(2);
    r.open_menu();
    r.release_at(200, share_y);
    EXPECT_FALSE(r.t.app.reading.menu.slidemenu);
    EXPECT_EQ(r.t.app.reading.menu.xx_slide, 1000);

    // The player moves on to the next surah by itself; the share follows it.
    r.t.audio.current_index = 3;
    // The screen takes over the player's new index during a frame, so one has to pass before the
    // menu is used again.
    r.frame();
    r.open_menu();
    r.release_at(200, share_y);
    const auto shares = r.t.calls("share_android_text");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]["args"],
              nlohmann::json::array({"مشاركة عبر ", to_utf8(quran_get_sura_strings(2))}));
    EXPECT_EQ(shares[1]["args"][0], "مشاركة عبر ");
    EXPECT_EQ(shares[1]["args"][1], to_utf8(quran_get_sura_strings(3)));
}

TEST(SlideInMenu, PauseHoldsTheOrnamentAndTheEndCountUntilResumed) {
    ReadingScreen r;
    App& app = r.t.app;
    r.open_menu();
    r.release_at(200, pause_y);
    EXPECT_TRUE(app.playback.PausePlay);
    EXPECT_FALSE(app.reading.menu.slidemenu);
    EXPECT_EQ(r.t.audio.pauses, 1);
    // Either showing or loading an interstitial is accepted. A call that was not made gives -1, so
    // the maximum picks the one that was; if both were made, the later one must still precede the
    // pause.
    const auto ad =
        std::max(log_index(r, "ad_interstitial_show"), log_index(r, "ad_interstitial_load"));
    EXPECT_GE(ad, 0);
    EXPECT_LT(ad, log_index(r, "extaudio_pause")) << "the interstitial comes before the pause";

    // A paused player reports that it is not playing, just as a finished one does, so PausePlay
    // has to keep the end count from running.
    r.t.audio.playing = 0;
    const double angle = app.reading.angle, glow = app.reading.bac_alphh_mask_sc;
    const int timer = app.playback.is_stopped_timer;
    const double candle = app.reading.candlesc;
    // The pause freezes the ornament's angle and the end count only; the glow and the candle go on
    // moving.
    r.frames(30);
    EXPECT_EQ(app.reading.angle, angle);
    EXPECT_EQ(app.playback.is_stopped_timer, timer);
    EXPECT_NE(app.reading.bac_alphh_mask_sc, glow);
    EXPECT_NE(app.reading.candlesc, candle);

    // Marks the end of the log so far, so that an interstitial shown for the pause is not blamed
    // on the resume.
    const std::size_t logged = r.t.log.entries().size();
    r.open_menu();
    r.release_at(200, pause_y);
    EXPECT_FALSE(app.playback.PausePlay);
    EXPECT_EQ(r.t.audio.resumes, 1);
    for (std::size_t i = logged; i < r.t.log.entries().size(); ++i) {
        EXPECT_NE(r.t.log.entries()[i]["call"], "ad_interstitial_show") << "resuming shows none";
    }
    // The player still reports silence, so the end count now rises by one a frame. The angle gains
    // 0.125 a frame, 1.25 in all, which a double holds exactly.
    r.frames(10);
    EXPECT_EQ(app.reading.angle, angle + 10 * 0.125);
    EXPECT_EQ(app.playback.is_stopped_timer, timer + 10);
}

// The time sought is (x - 70) / 300 of the length, capped at the whole track. With a length of
// 300, x 71 asks for 1 and x 220 for 150, while x 450 would give 380 and is cut to 300. A track of
// length 0 gives 0, and releases on the zone's edges seek nothing.
TEST(SlideInMenu, SeekZoneAsksForItsShareOfTheTrack) {
    struct Case {
        double length;
        float x, y;
        double wanted;  // -1: no seek
    };
    // At rest the bar runs from 70 to 370; the zone from 70 to 570, cut by the panel at 457,
    // and from 20 to 110, around the bar drawn from 60 to 70.
    for (const Case& c : {Case{300, 370, 65, 300}, Case{300, 71, 65, 1}, Case{300, 220, 65, 150},
                          Case{300, 450, 65, 300}, Case{0, 220, 65, 0}, Case{300, 220, 21, 150},
                          Case{300, 220, 109, 150}, Case{300, 220, 20, -1}, Case{300, 220, 110, -1},
                          Case{300, 70, 65, -1}}) {
        ReadingScreen r;
        r.t.audio.length = c.length;
        r.open_menu();
        r.release_at(c.x, c.y);
        EXPECT_DOUBLE_EQ(r.t.audio.last_seek, c.wanted) << c.length << " " << c.x << "," << c.y;
        EXPECT_TRUE(r.t.app.reading.menu.slidemenu);
    }
}

TEST(SlideInMenu, SeekBarFillsByThePlayedShare) {
    ReadingScreen r;
    r.t.audio.position = 75;
    r.open_menu();
    const auto bars = rectangles(r);
    // Stops the test before the indexing below if the bar was not drawn.
    ASSERT_GE(bars.size(), 3u);
    EXPECT_EQ(bars[1].x, 70);
    EXPECT_EQ(bars[1].x2, 370);
    EXPECT_EQ(bars[2].x, 70);
    // 75 of 300 seconds is a quarter, and a quarter of the bar's 300 is 75, so the fill ends at 70
    // + 75 = 145.
    EXPECT_EQ(bars[2].x2, 145);
    EXPECT_EQ(bars[2].y, 60);
    EXPECT_EQ(bars[2].y2, 70);
}

TEST(SlideInMenu, BackToTheListStopsAndGlidesTheListIn) {
    ReadingScreen r(6);
    App& app = r.t.app;
    // Going back must take the reciter from the stored settings, so a choice other than the first
    // is written there.
    write_reader_choice(r.t.ini, 3);
    // The banner is put up directly on the test platform, so that finding it hidden later shows
    // the return to the list did it.
    r.t.ads.ad_banner_create(6, true, 1);
    r.t.ads.ad_banner_show();
    r.frames(40);
    r.open_menu();
    r.release_at(200, back_y);
    EXPECT_EQ(app.nav.state, Screen::list);
    EXPECT_EQ(r.t.audio.stops, 1);
    EXPECT_EQ(app.playback.length, 0);
    EXPECT_EQ(app.chooser.tmp_selected_reader_i, 3);
    EXPECT_FALSE(app.reading.menu.slidemenu);
    EXPECT_EQ(app.reading.menu.xx_slide, 1000);
    EXPECT_EQ(app.scroll.ytem, 300);
    EXPECT_FALSE(r.t.ads.banner_visible());
    EXPECT_GE(std::max(log_index(r, "ad_interstitial_show"), log_index(r, "ad_interstitial_load")),
              0);
    // The list begins its glide again from 300; easing by a fifth brings it to 240 in this first
    // frame.
    r.frame();
    EXPECT_LT(app.scroll.ytem, 300);
    EXPECT_GT(app.scroll.ytem, 200);
}

TEST(SlideInMenu, TopLineNamesTheSurahOnScreenNotTheReaderIndex) {
    ReadingScreen r(5);
    App& app = r.t.app;
    // The reader index differs from the surah's index 5, so a heading built from the wrong one
    // would show the title of track 2.
    app.catalogue.selected_reader_i = 2;
    r.open_menu();
    const auto top =
        r.texts(r.t.app.catalogue.tracks[5].title + U" - " + app.list.name_of_app_title);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].x, 410);
    EXPECT_TRUE(
        r.texts(r.t.app.catalogue.tracks[2].title + U" - " + app.list.name_of_app_title).empty());
}

}  // namespace
}  // namespace rafilon
