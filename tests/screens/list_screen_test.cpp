/*
 * Drives the list screen frame by frame and checks what was drawn, which screen opened and what
 * the player and the banner were told. Tests that tap at button_x and button_y settle the list
 * first, because those positions hold only for a list at rest. The draw commands they read belong
 * to the last frame alone, since the fixture clears them before each draw. The test of the band's
 * edges calls draw_sura_list directly instead and prepares each frame itself.
 */
#include "screens/list_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "ads/ad_layer.h"
#include "catalogue/surah_texts.h"
#include "tests/screens/list_frames.h"

namespace rafilon {
namespace {

using testing::button_x;
using testing::button_y;
using testing::ListFrames;

// Keeps the order of drawing, so a test can use an index into the result as the number of a surah
// or of a menu icon.
std::vector<DrawCommand> sprites_named(const ListFrames& f, const std::string& name) {
    std::vector<DrawCommand> found;
    for (const auto& c : f.t.gfx.commands()) {
        if (c.kind == DrawCommand::Kind::sprite && c.sprite == name) {
            found.push_back(c);
        }
    }
    return found;
}

// The colour in which the title of surah I was drawn this frame, or nothing.
std::optional<Colour> title_colour(const ListFrames& f, int i) {
    // The first match is enough, because the fixture gives each track its own title, from "title
    // a" to "title k". A title that was not drawn yields nothing, so this also serves as a check
    // of visibility.
    for (const auto& c : f.t.gfx.commands()) {
        if (c.kind == DrawCommand::Kind::text &&
            c.text == f.t.app.catalogue.tracks[static_cast<std::size_t>(i)].title) {
            return c.colours.top_left;
        }
    }
    return std::nullopt;
}

TEST(SuraList, ElevenButtonsFillTwoColumnsOfSixRows) {
    ListFrames f;
    f.settle();
    const auto buttons = sprites_named(f, "buttonSPR");
    ASSERT_EQ(buttons.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(buttons[i].x, button_x(i), 1e-3) << i;
        EXPECT_NEAR(buttons[i].y, button_y(i), 1e-3) << i;
        EXPECT_TRUE(title_colour(f, i).has_value()) << i;
    }
    EXPECT_EQ(buttons[10].x, 190);  // the sixth row holds only the last surah, on the left
}

TEST(SuraList, TapOnEachSettledButtonOpensItsSurah) {
    for (int i = 0; i < 11; ++i) {
        // Each button needs a fresh fixture, because a successful tap leaves the list.
        ListFrames f;
        f.t.app.ad_layer.ADMOB_Initialized = true;
        Banner_create(f.t.app.ads());
        // Set beforehand so that the check below proves that opening a surah clears it.
        f.t.app.playback.PausePlay = true;
        f.settle();
        // Aims near the button's top right corner rather than its centre. Columns are 350 apart
        // and rows 120, so 170 and 49 stay just short of the halfway lines at 175 and 60, where a
        // neighbour would begin.
        f.tap(button_x(i) + 170, button_y(i) - 49);
        EXPECT_EQ(f.t.app.nav.state, Screen::show) << i;
        EXPECT_EQ(f.t.app.reading.selected_sura_ii, i);
        EXPECT_EQ(f.t.app.catalogue.lines.str, quran_get_sura_strings(i)) << i;
        EXPECT_FALSE(f.t.app.playback.PausePlay);
        EXPECT_EQ(f.t.app.scroll._y_slide, 0);
        EXPECT_EQ(f.t.app.scroll.ytem, 300);
        ASSERT_EQ(f.t.calls("extaudio_play_local").size(), 1u) << i;
        EXPECT_EQ(f.t.audio.last_start, f.t.app.catalogue.tracks[static_cast<std::size_t>(i)].path);
        EXPECT_TRUE(f.t.ads.banner_visible());
        // The rest of the frame still drew the list, the tapped title highlighted.
        EXPECT_EQ(title_colour(f, i), f.t.app.look._menu_text_col_over);
        EXPECT_EQ(sprites_named(f, "menu_ico").size(), 3u);
    }
}

TEST(SuraList, ReleaseOpensOnlyIfTheContentMovedLessThanFour) {
    // A drag down is eased back by a fifth in the release frame; a drag up within the
    // limits stays where it is.
    struct Case {
        float drag;
        bool opens;
    };
    // The limit applies to the content's movement, not the finger's. Dragged down by 4, the list
    // eases back to 3.2 and the tap counts; dragged down by 6 it is still 4.8 away and the tap is
    // refused. Upward nothing is eased, so 3 passes and 4 does not.
    for (const Case& c :
         {Case{-3, true}, Case{-4, false}, Case{-30, false}, Case{4, true}, Case{6, false}}) {
        ListFrames f;
        f.settle();
        const float x = button_x(2), y = button_y(2);
        f.press(x, y);
        f.move(x, y + c.drag);
        f.release(x, y + c.drag);
        EXPECT_EQ(f.t.app.nav.state, c.opens ? Screen::show : Screen::list) << c.drag;
        EXPECT_EQ(f.t.app.reading.selected_sura_ii, c.opens ? 2 : -1) << c.drag;
        // The title is lit in the refused cases too, which shows that the finger was still on the
        // button and that only the movement stopped the tap.
        EXPECT_EQ(title_colour(f, 2), f.t.app.look._menu_text_col_over) << c.drag;
    }
}

TEST(SuraList, TapWhileTheListStillGlidesInOpensNothing) {
    // After N frames the scroll position is 300 * 0.8^N; the release frame's spring-back
    // moves it by a fifth of that, which is 4 or more until the position drops below 20.
    for (int frames : {0, 5, 12, 13}) {
        ListFrames f;
        f.idle(frames);
        // The exponent is one higher than the idle frames because the release frame eases the list
        // once more, while the press frame holds it. After 12 frames the position is about 20.6
        // and the release moves it 4.1, too far; after 13 it is about 16.5 and moves 3.3.
        const double centre_at_release = 316 + 300 * std::pow(0.8, frames + 1);
        f.tap(button_x(0), static_cast<float>(centre_at_release));
        EXPECT_EQ(f.t.app.nav.state, frames == 13 ? Screen::show : Screen::list) << frames;
    }
}

TEST(SuraList, ButtonCentredOnTheBandsEdgeIsHiddenAndCannotBeTapped) {
    struct Case {
        double offset;  // content offset; button 0 is centred 300 below it
        int button;
        bool shown;
    };
    // The band runs from 230 to 1000 with both ends excluded. Offset -70 puts button 0 at 230,
    // hidden, and -69.5 puts it at 230.5, shown. Button 10 lies 600 lower, so offset 100 puts it
    // at 1000 and 99.5 at 999.5.
    for (const Case& c :
         {Case{-70, 0, false}, Case{-69.5, 0, true}, Case{100, 10, false}, Case{99.5, 10, true}}) {
        ListFrames f;
        App& app = f.t.app;
        app.scroll._y_slide = c.offset;
        app.scroll.can_click = c.offset;
        const double centre = 300 + c.offset + 120 * (c.button / 2);
        // The list alone, in a press frame and a release frame at the button's centre.
        std::optional<int> opened;
        // Going through main.step would let the scrolling ease these offsets away, so the list is
        // drawn directly. Only the release frame's result survives the loop.
        for (const bool press : {true, false}) {
            f.t.finger_at(button_x(c.button), static_cast<float>(centre), press, press, !press);
            app.ui.begin_frame(f.t.finger);
            f.t.gfx.clear();
            opened = draw_sura_list(app.ui, app.look, app.scroll, app.catalogue.tracks, 190, 300);
        }
        bool drawn = false;
        for (const auto& s : sprites_named(f, "buttonSPR")) {
            // Exact comparison works because these centres are whole or half numbers, which a
            // float holds exactly.
            drawn |= s.y == static_cast<float>(centre);
        }
        EXPECT_EQ(drawn, c.shown) << c.offset;
        EXPECT_EQ(opened, c.shown ? std::optional<int>(c.button) : std::nullopt) << c.offset;
    }
}

TEST(MenuButtons, ReleaseInsideTheSquareOpensTheirScreens) {
    struct Case {
        float x, y;
        Screen to;
    };
    // The squares are centred on x 150, 380 and 600 at y 1180 and reach 87.5 each way, edges
    // excluded. So 62.6 is inside the first and 62.5 is not, while 265 falls in the gap between
    // 237.5 and 292.5.
    for (const Case& c :
         {Case{150, 1180, Screen::setting}, Case{62.6f, 1092.6f, Screen::setting},
          Case{380, 1267.4f, Screen::about}, Case{600, 1180, Screen::select_reader},
          Case{687.4f, 1100, Screen::select_reader}, Case{62.5f, 1180, Screen::list},
          Case{380, 1092.5f, Screen::list}, Case{265, 1180, Screen::list}}) {
        ListFrames f;
        f.settle();
        f.tap(c.x, c.y);
        EXPECT_EQ(f.t.app.nav.state, c.to) << c.x << "," << c.y;
    }
}

TEST(MenuButtons, TouchedIconShrinksTurnsAndTakesTheHighlight) {
    ListFrames f;
    f.settle();
    // There is no release here: the touch alone changes the icon's look, and the screen must stay
    // the list.
    f.press(380, 1180);
    const auto icons = sprites_named(f, "menu_ico");
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].frame, 3);
    EXPECT_EQ(icons[1].frame, 1);
    EXPECT_EQ(icons[2].frame, 2);
    EXPECT_EQ(icons[0].xscale, 1);
    EXPECT_EQ(icons[0].tint, c_white);
    EXPECT_DOUBLE_EQ(icons[1].xscale, 0.9);
    EXPECT_EQ(icons[1].angle, 3);
    EXPECT_EQ(icons[1].tint, f.t.app.look._menu_text_col_over);
    EXPECT_EQ(f.t.app.nav.state, Screen::list);
}

TEST(MenuButtons, ADragDoesNotStopThemButAPressOnTheListIsTheListsAlone) {
    // Pressed on the button, dragged (the content follows), lifted on it again: it acts.
    ListFrames on_button;
    on_button.settle();
    on_button.press(380, 1180);
    on_button.move(380, 1000);
    on_button.release(380, 1180);
    EXPECT_EQ(on_button.t.app.nav.state, Screen::about);

    // Pressed on a surah, lifted on the button: neither acts.
    ListFrames on_list;
    on_list.settle();
    // This press starts on a surah at height 796. The drag then moves the content too far for that
    // surah to open, and the later release on the about button does not count for the button
    // either.
    on_list.press(button_x(8), button_y(8));
    on_list.move(380, 1000);
    on_list.release(380, 1180);
    EXPECT_EQ(on_list.t.app.nav.state, Screen::list);
    EXPECT_EQ(on_list.t.app.reading.selected_sura_ii, -1);
}

TEST(ListScreen, HidesTheBannerAndAdoptsTheChosenReciterEveryFrame) {
    ListFrames f;
    f.t.app.ad_layer.ADMOB_Initialized = true;
    Banner_create(f.t.app.ads());
    // The banner has to be visible before the frame, or finding it hidden afterwards would prove
    // nothing.
    show_banner(f.t.app.ads());
    f.t.app.chooser.tmp_selected_reader_i = 3;
    f.idle();
    EXPECT_FALSE(f.t.ads.banner_visible());
    EXPECT_EQ(f.t.app.catalogue.selected_reader_i, 3);
}

TEST(ListScreen, DecorationsDriftAndStartOverPastTheEdge) {
    ListFrames f;
    // One starts on the limit and one just before it. A step of 1 takes 800 past the edge, so it
    // restarts at -500, while 799 reaches exactly 800 and stays.
    f.t.app.list._menu_dalax = 800;
    f.t.app.list._menu_dalax2 = 799;
    f.idle();
    EXPECT_EQ(f.t.app.look._xcloud, 0.5);
    EXPECT_EQ(f.t.app.list._menu_dalax, -500);
    EXPECT_EQ(f.t.app.list._menu_dalax2, 800);
    EXPECT_EQ(f.t.app.look._menu_rot, 0.125);
    const auto drifting = sprites_named(f, "Sprite19");
    ASSERT_EQ(drifting.size(), 2u);
    // The sprites appear at the old positions, because drawing comes before the advance.
    EXPECT_EQ(drifting[0].x, 800);
    EXPECT_EQ(drifting[1].x, 799);
}

}  // namespace
}  // namespace rafilon
