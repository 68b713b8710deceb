/*
 * Drives the reading screen frame by frame and checks what it draws, the state it keeps and the
 * text controls it lists. The tests set fields of the app or the scripted player by hand, run
 * frames, then read the recorded draw commands back and compare them with the catalogue's lines,
 * the reading state or fixed places on the canvas. Order matters: settings, text size and scroll
 * offset have to be in place before the frame that is looked at. The layer test compares a whole
 * frame as one string, while the others pick out single sprites or texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "catalogue/surah_lines.h"
#include "tests/screens/reading_fixture.h"

namespace rafilon {
namespace {

using testing::ReadingScreen;

// The frame's drawing as a row of names: sprites, "+" and "=" for additive and
// normal blending where it changes, "line" for a run of surah lines and "header" for the
// heading.
std::string trace(const ReadingScreen& r) {
    const TextLines& lines = r.t.app.catalogue.lines._duaa_array;
    const Text heading = r.heading();
    std::string out;
    // Each word goes in with a space before it, so the tail compared is one character longer than
    // the word. With out ending in " sprite0 line" and another "line" coming, the tail is " line"
    // and nothing is added. Only "line" is folded this way: a sprite drawn twice shows up twice.
    auto add = [&out](const std::string& word) {
        const std::string tail = out.size() >= word.size() + 1
                                     ? out.substr(out.size() - word.size() - 1)
                                     : std::string();
        if (word == "line" && tail == " line") {
            return;
        }
        out += " " + word;
    };
    // Empty at first, and an empty optional differs from every blend, so the first command always
    // writes its mark. That is why an expected trace begins with "=" or "+".
    std::optional<Blend> blend;
    for (const DrawCommand& c : r.t.gfx.commands()) {
        if (blend != c.state.blend) {
            blend = c.state.blend;
            add(*blend == Blend::additive ? "+" : "=");
        }
        switch (c.kind) {
            case DrawCommand::Kind::sprite:
            case DrawCommand::Kind::sprite_tiled:
                add(c.sprite);
                break;
            case DrawCommand::Kind::text:
                // The heading is tested before the lines, so a text equal to both would count as
                // the heading. A text that is neither becomes "text" and makes the comparison fail
                // instead of passing unseen.
                if (c.text == heading) {
                    add("header");
                } else if (std::find(lines.begin(), lines.end(), c.text) != lines.end()) {
                    add("line");
                } else {
                    add("text");
                }
                break;
            // Other kinds of command add no name, but a blend change they bring has already been
            // written above.
            default:
                break;
        }
    }
    return out;
}

TEST(ReadingScreen, DrawsItsLayersInOrderAndKeepsTheBannerAtTheBottom) {
    ReadingScreen r;
    r.t.app.settings.naqsh = true;
    r.t.app.settings.candle = true;
    r.t.ads.ad_banner_move(false);
    r.frames(20);  // the glow is up and the text has glided into the band
    // The glow and the flame are the two additive layers, and the "=" after each shows that normal
    // blending is back before the next layer. The text lies over the page and its pattern but
    // under the candle.
    EXPECT_EQ(trace(r),
              " = PageBackSPR PageBackSPR_1 _cloud_spr + _mask_spr = _page_spr sprite0 line "
              "candleFrames + candleFire = header menu_spr");
    const auto moves = r.t.calls("ad_banner_move");
    ASSERT_EQ(moves.size(), 2u);  // to the top by hand, then to the bottom once
    EXPECT_EQ(moves[1]["args"][0], true);
    // The second background picture starts where the first one ends, so the two join without a gap
    // or an overlap.
    EXPECT_EQ(r.sprites("PageBackSPR_1")[0].y, r.t.gfx.sprite_info("PageBackSPR").height);

    // Both settings are read on each draw: one frame after they are switched off, their sprites
    // are gone.
    r.t.app.settings.naqsh = false;
    r.t.app.settings.candle = false;
    r.frame();
    EXPECT_TRUE(r.sprites("sprite0").empty());
    EXPECT_TRUE(r.sprites("candleFrames").empty());
}

// A line stands at 325 + offset + index * pitch and is drawn only when that lies strictly between
// 325 and 700. At size 0 the pitch is 40: offset 15 gives 340, 380 and so on to 660, nine lines,
// and the tenth would fall on 700 and is left out. Offset 1 moves the tenth to 686, so ten are
// drawn.
TEST(ReadingScreen, BandDrawsOnlyLinesStrictlyInsideAtTheRealPitch) {
    struct Case {
        int size;
        double offset, first_y;
        std::size_t count;
    };
    // Offsets that put the first line on the top edge, at rest (16), just below
    // the top edge, and a later line exactly on the bottom edge.
    for (const Case& c :
         {Case{0, 0, 365, 9}, Case{0, 16, 341, 9}, Case{0, 1, 326, 10}, Case{0, 15, 340, 9},
          Case{1, 0, 375, 7}, Case{1, 16, 341, 8}, Case{1, 1, 326, 8}, Case{1, 25, 350, 7},
          Case{2, 0, 390, 5}, Case{2, 16, 341, 6}, Case{2, 1, 326, 6}, Case{2, 50, 375, 5}}) {
        ReadingScreen r;
        App& app = r.t.app;
        app.settings._size_of_text = c.size;
        // The text is laid out anew for each size, as the number of lines, their pitch and their
        // scale all come from the catalogue and are read back below.
        app.catalogue.lines.str = update_sura_string(app.catalogue.lines, c.size, 0);
        // At most ten lines fit in the band, so with more than twelve it is the band's edge, not
        // the end of the text, that limits the count.
        ASSERT_GT(app.catalogue.lines._duaa_array.size(), 12u);
        app.scroll._y_slide = c.offset;
        r.draw_only();
        const auto lines = r.surah_lines();
        ASSERT_EQ(lines.size(), c.count) << c.size << " " << c.offset;
        const double pitch = app.catalogue.lines._text_height;
        const std::size_t first = c.offset == 0 ? 1 : 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, canvas_width / 2 + 5);
            EXPECT_EQ(lines[i].y, c.first_y + static_cast<double>(i) * pitch);
            EXPECT_EQ(lines[i].text, app.catalogue.lines._duaa_array[first + i]);
            EXPECT_EQ(lines[i].xscale, app.catalogue.lines._duaa_sc);
            EXPECT_EQ(lines[i].yscale, app.catalogue.lines._duaa_sc);
            // The two upper corners share one colour and the two lower corners the other, so each
            // line is shaded from top to bottom.
            EXPECT_EQ(lines[i].colours.top_left, app.reading._textcol1);
            EXPECT_EQ(lines[i].colours.top_right, app.reading._textcol1);
            EXPECT_EQ(lines[i].colours.bottom_right, app.reading._textcol2);
            EXPECT_EQ(lines[i].colours.bottom_left, app.reading._textcol2);
        }
    }
}

// Scrolling stops with three lines still in view, starting at the same resting place, 341, as the
// first lines at offset 16. With a pitch of 40 they stand at 341, 381 and 421, and the rest of the
// band stays empty.
TEST(ReadingScreen, AtTheEndOfTheScrollTheLastThreeLinesFillTheFirstThreePlaces) {
    for (int size : {0, 1, 2}) {
        ReadingScreen r;
        App& app = r.t.app;
        app.settings._size_of_text = size;
        app.catalogue.lines.str = update_sura_string(app.catalogue.lines, size, 10);
        r.frame();  // the step sets the scroll limit of the reading screen
        // The limit exists only after the frame above has run. It is negated because moving on
        // through the text lowers the offset and so lifts the lines.
        app.scroll.ytem = -app.scroll.limite_abajo;
        r.frame();
        const auto lines = r.surah_lines();
        const std::size_t n = app.catalogue.lines._duaa_array.size();
        ASSERT_EQ(lines.size(), 3u) << size;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[i].text, app.catalogue.lines._duaa_array[n - 3 + i]);
            EXPECT_EQ(lines[i].y, static_cast<float>(341 + static_cast<double>(i) *
                                                               app.catalogue.lines._text_height));
        }
    }
}

// The glow's value swings past zero on both sides and is used as the alpha only while it is
// positive. The rises fall near frames 50, 402 and 754, so 1100 frames hold the three that the
// checks need.
TEST(ReadingScreen, GlowPulsesAdditivelyAndIsUnseenHalfOfItsCycle) {
    ReadingScreen r;
    App& app = r.t.app;
    std::vector<int> rises;
    int unseen = 0;
    for (int frame = 0; frame < 1100; ++frame) {
        // Value and flag are kept from before the frame, since a turn is recognised by the flag
        // changing. On that frame only the flag changes, and the value moves again from the next
        // one.
        const double before = app.reading.bac_alphh_mask_sc;
        const bool active_before = app.reading.mask_active;
        r.frame();
        const auto masks = r.sprites("_mask_spr");
        if (app.reading.mask_active != active_before) {
            EXPECT_EQ(app.reading.bac_alphh_mask_sc, before) << "the value holds on the turn";
            if (app.reading.mask_active) {
                rises.push_back(frame);
            }
        }
        if (app.reading.bac_alphh_mask_sc > 0) {
            ASSERT_EQ(masks.size(), 1u);
            EXPECT_EQ(masks[0].frame, 1);
            EXPECT_EQ(masks[0].xscale, 4);
            EXPECT_EQ(masks[0].alpha, app.reading.bac_alphh_mask_sc);
        } else {
            EXPECT_TRUE(masks.empty());
            // Unseen frames are counted only between the first and the second rise, which is
            // exactly one cycle. The frame of the first rise is included and that of the second is
            // not.
            if (rises.size() == 1) {
                ++unseen;
            }
        }
    }
    ASSERT_GE(rises.size(), 3u);
    EXPECT_NEAR(rises[0], 50, 1);
    EXPECT_NEAR(rises[1] - rises[0], 352, 5);
    // Half of the 352 frames of a cycle.
    EXPECT_NEAR(unseen, 176, 6);
}

TEST(ReadingScreen, CandleFlickersEveryFrameAndShowsItsFlameAdditively) {
    ReadingScreen r;
    App& app = r.t.app;
    app.settings.candle = false;
    const double start = app.reading.candlesc;
    r.frame();
    EXPECT_NE(app.reading.candlesc, start) << "the flicker runs with the candle hidden";
    EXPECT_TRUE(r.sprites("candleFrames").empty());

    app.settings.candle = true;
    for (int i = 0; i < 200; ++i) {
        r.frame();
        EXPECT_LE(app.reading.candle_spedo_timer, 60);
        const auto& commands = r.t.gfx.commands();
        const auto fire = r.sprites("candleFire");
        ASSERT_EQ(fire.size(), 1u);
        EXPECT_EQ(fire[0].xscale, 1);
        // The flicker value stretches and tilts the flame: at 0 it is 0.7 high and upright, at 1
        // it is 0.9 high and tilted by 5, to the side that the direction picks.
        EXPECT_DOUBLE_EQ(fire[0].yscale, 0.7 + app.reading.candlesc / 5);
        EXPECT_DOUBLE_EQ(fire[0].angle, -app.reading.candle_dir * app.reading.candlesc * 5);
        for (std::size_t k = 0; k < commands.size(); ++k) {
            if (commands[k].sprite == "candleFire") {
                EXPECT_EQ(commands[k].state.blend, Blend::additive);
                // Normal blending must return with the very next command. Reading one past the
                // flame relies on the heading and the menu sprite being drawn after it.
                EXPECT_EQ(commands[k + 1].state.blend, Blend::alpha);
            }
        }
    }
    // The margin leaves room for one step, at most 0.1, beyond 0 or 1 before the value turns back.
    EXPECT_GT(app.reading.candlesc, -0.11);
    EXPECT_LT(app.reading.candlesc, 1.11);
}

// The timer runs from 0 to 60 and a new step is picked on the 61st frame, which also puts the
// timer back to 0. Each seed gives one start-up pick and three later ones, so forty seeds give 120
// picks for the five later values.
TEST(ReadingScreen, CandleStepIsPickedFromTheStartUpSetThenEverySixtyOneFramesFromTheOther) {
    const std::set<double> first_set = {0.05, 0.1, 0.001, 0.02, 0.006};
    const std::set<double> later_set = {0.05, 0.1, 0.04, 0.02, 0.06};
    EXPECT_EQ(std::set<double>(candle_first_speeds.begin(), candle_first_speeds.end()), first_set);
    EXPECT_EQ(std::set<double>(candle_speeds.begin(), candle_speeds.end()), later_set);
    std::set<double> first_picks, later_picks;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ReadingScreen r(0, seed);
        App& app = r.t.app;
        const double first = app.reading.candle_spedo;
        first_picks.insert(first);
        EXPECT_EQ(first_set.count(first), 1u) << "seed " << seed << ": " << first;
        r.frames(60);
        EXPECT_EQ(app.reading.candle_spedo, first) << "it holds for 60 frames, seed " << seed;
        for (int pick = 0; pick < 3; ++pick) {
            // Sixty frames have already passed, so the first later pick is one frame away; the
            // following ones need the full 61.
            r.frames(pick == 0 ? 1 : 61);
            EXPECT_EQ(app.reading.candle_spedo_timer, 0) << "seed " << seed;
            EXPECT_EQ(later_set.count(app.reading.candle_spedo), 1u)
                << "seed " << seed << " pick " << pick << ": " << app.reading.candle_spedo;
            EXPECT_TRUE(app.reading.candle_dir == -1 || app.reading.candle_dir == 1);
            later_picks.insert(app.reading.candle_spedo);
        }
    }
    // Over the seeds every value of each set comes up.
    EXPECT_EQ(first_picks, first_set);
    EXPECT_EQ(later_picks, later_set);
}

TEST(ReadingScreen, HeaderNamesTheSurahOnScreenWhileTheMenuIsClosed) {
    ReadingScreen r(4);
    App& app = r.t.app;
    r.frame();
    const Text heading = r.t.app.catalogue.tracks[4].title + U" - " + app.list.name_of_app_title;
    auto header = r.texts(heading);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].colours.top_left, app.reading._textcol2);
    EXPECT_GT(header[0].x, canvas_width / 2);
    EXPECT_LT(header[0].y, 325) << "above the text band";

    // An index outside the catalogue shows no title and reads nothing beyond it.
    app.reading.selected_sura_ii = 11;
    // The index is put out of range in all the places set here, the screen's, the player's and the
    // list's, so the heading cannot fall back on a valid one.
    r.t.audio.current_index = 11;
    app.playback.e_inner_selected_ii = 11;
    r.draw_only();
    EXPECT_EQ(r.texts(U" - " + app.list.name_of_app_title).size(), 1u);

    // With the menu open the heading is the menu's top line alone.
    app.reading.selected_sura_ii = 4;
    r.open_menu();
    header = r.texts(heading);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].x, 410);
}

// The text controls listed below the page's band of lines.
std::vector<Control> texts_below_the_page(const App& app) {
    std::vector<Control> found;
    for (const Control& control : app.ui.controls) {
        // The band of lines ends at 700, so a limit of 800 keeps the surah's own lines out of the
        // result.
        if (control.role == ControlRole::text && control.rect.top > 800) {
            found.push_back(control);
        }
    }
    return found;
}

TEST(ReadingScreen, ATrackThatCannotBeHadLeavesTheTextOpenWithTheReason) {
    std::set<std::string> reasons;
    for (const TrackFault fault :
         {TrackFault::offline, TrackFault::no_answer, TrackFault::unplayable}) {
        ReadingScreen r(0);
        r.frame();
        EXPECT_TRUE(texts_below_the_page(r.t.app).empty());
        r.t.audio.playing = 0;
        r.t.audio.length = 0;
        r.t.audio.fault = fault;
        // Far longer than the 101 frames after which, further down, a stop without a fault has
        // gone back to the list.
        r.frames(600);
        EXPECT_EQ(r.t.app.nav.state, Screen::show);
        EXPECT_FALSE(r.surah_lines().empty());
        const std::vector<Control> shown = texts_below_the_page(r.t.app);
        ASSERT_EQ(shown.size(), 1u);
        reasons.insert(shown[0].label);
        ASSERT_EQ(r.texts(Text(r.t.app.catalogue.lines._duaa_array[0])).size(), 1u)
            << "not covered";

        // The open menu covers it; closed again, it is back.
        r.open_menu();
        EXPECT_TRUE(texts_below_the_page(r.t.app).empty());

        // Once a play clears the fault, a stop ends the reading as before.
        r.t.audio.fault = TrackFault::none;
        r.open(1);
        r.frames(101);
        EXPECT_EQ(r.t.app.nav.state, Screen::list);
    }
    // Equal labels would merge in the set, so three entries prove three different texts.
    EXPECT_EQ(reasons.size(), 3u) << "each reason has its own text";
}

}  // namespace
}  // namespace rafilon
