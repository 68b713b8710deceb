#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/back_navigation.h"
#include "app/state_dump.h"
#include "catalogue/verse_lookup.h"
#include "screens/labels.h"
#include "tests/screens/reading_fixture.h"

namespace rafilon {
namespace {

using testing::control_labelled;
using testing::ReadingScreen;

// Verse v of the fake timings starts at 5 v seconds and ends 4 seconds later;
// verse 0, the basmala, from 0 to 4.
constexpr double verse_seconds = 5, verse_length = 4;
constexpr int mulk_verses = 30;

VerseTimes evenly_timed(int verses, bool with_basmala = true) {
    VerseTimes times;
    for (int v = with_basmala ? 0 : 1; v <= verses; ++v) {
        times.push_back({v, v * verse_seconds, v * verse_seconds + verse_length});
    }
    return times;
}

// The reading screen on Al-Mulk with the verse times of its track given to the
// timer (or none), the text at rest and the first verse on.
struct FollowAlong : ReadingScreen {
    explicit FollowAlong(bool timed = true) {
        if (timed) {
            give_times(evenly_timed(mulk_verses));
        }
        frames(40);
    }
    void give_times(VerseTimes times) {
        t.timer.answers[track_path()] = {TrackTiming::State::ready, std::move(times)};
    }
    std::string track_path() const {
        return t.app.catalogue.tracks[static_cast<std::size_t>(t.app.reading.selected_sura_ii)]
            .path;
    }
    void play_at(double seconds) {
        t.audio.position = seconds;
        frame();
    }
    // Plays into VERSE and lets follow-scroll bring it into view.
    void play_into(int verse) {
        play_at(verse * verse_seconds + 1);
        frames(100);
    }
    int verse_now() const { return t.app.verse_clock.verse_now; }
    // The lines of the text listed in this frame.
    std::vector<const Control*> lines() const {
        std::vector<const Control*> found;
        for (const Control& c : t.app.ui.controls) {
            if (c.role == ControlRole::text && c.verses) {
                found.push_back(&c);
            }
        }
        return found;
    }
    std::vector<const Control*> current_lines() const {
        std::vector<const Control*> found;
        for (const Control* c : lines()) {
            if (c->current) {
                found.push_back(c);
            }
        }
        return found;
    }
    // The first listed line holding VERSE; nullptr when none is listed.
    const Control* line_of(int verse) const {
        for (const Control* c : lines()) {
            if (c->verses->first <= verse && verse <= c->verses->last) {
                return c;
            }
        }
        return nullptr;
    }
    // A frame with the finger held down at (x, y).
    void hold(float x, float y) {
        t.finger_at(x, y, false, true, false);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    // A tap on the first listed line holding VERSE.
    void tap_line_of(int verse) {
        const Control* line = line_of(verse);
        ASSERT_NE(line, nullptr) << "no line of verse " << verse;
        release_at(static_cast<float>((line->rect.left + line->rect.right) / 2),
                   static_cast<float>((line->rect.top + line->rect.bottom) / 2));
    }
    std::size_t washes() const {
        std::size_t found = 0;
        for (const DrawCommand& c : t.gfx.commands()) {
            found += c.kind == DrawCommand::Kind::roundrect &&
                             c.colours.top_left == t.app.look.labe_main_color
                         ? 1
                         : 0;
        }
        return found;
    }
};

TEST(FollowAlong, VerseNowIsTheVerseWhoseTimeHoldsThePosition) {
    FollowAlong r;
    struct Case {
        double position;
        int verse;
    };
    // Between verses, the one that ended last; past the last, the last.
    for (const Case& c : {Case{0, 0}, Case{4.5, 0}, Case{5, 1}, Case{9.6, 1}, Case{10, 2},
                          Case{27, 5}, Case{152, 30}, Case{299, 30}, Case{6, 1}}) {
        r.play_at(c.position);
        EXPECT_EQ(r.verse_now(), c.verse) << c.position;
    }
    EXPECT_EQ(r.t.app.verse_clock.timed_track, r.track_path());
    EXPECT_EQ(r.t.timer.asked_surahs.back(), 67);

    // A recitation without the basmala: before verse 1 is the basmala's place.
    FollowAlong bare(false);
    bare.give_times(evenly_timed(mulk_verses, false));
    bare.open(0);
    bare.play_at(2);
    EXPECT_EQ(bare.verse_now(), 0);
    bare.play_at(5.5);
    EXPECT_EQ(bare.verse_now(), 1);
}

TEST(FollowAlong, TheLinesOfTheVerseNowAreCurrentAndWashed) {
    FollowAlong r;
    for (int verse : {0, 1, 2}) {
        r.play_at(verse * verse_seconds + 1);
        ASSERT_FALSE(r.current_lines().empty()) << verse;
        for (const Control* line : r.lines()) {
            const bool holds = line->verses->first <= verse && verse <= line->verses->last;
            EXPECT_EQ(line->current, holds) << verse << " " << line->label;
        }
        EXPECT_EQ(r.washes(), 2u) << "a fill and its edge";
    }
    const nlohmann::json dump = dump_state(r.t.app);
    EXPECT_EQ(dump["verse_now"], 2);
    std::size_t current = 0;
    for (const auto& c : dump["controls"]) {
        current += c.contains("current") ? 1 : 0;
    }
    EXPECT_EQ(current, r.current_lines().size());
}

TEST(FollowAlong, WithoutTimesNothingIsMarkedOrMoved) {
    for (TrackTiming::State state : {TrackTiming::State::none, TrackTiming::State::pending}) {
        FollowAlong r(false);
        r.t.timer.answers[r.track_path()] = {state, {}};
        r.open(0);
        for (double position : {0.0, 27.0, 120.0}) {
            r.play_at(position);
            r.frames(100);
            EXPECT_EQ(r.verse_now(), -1);
            EXPECT_TRUE(r.current_lines().empty());
            EXPECT_EQ(r.washes(), 0u);
            EXPECT_NEAR(r.t.app.scroll.ytem, 0, 1e-6) << "at rest at the top";
        }
        EXPECT_EQ(dump_state(r.t.app)["verse_now"], -1);
    }
}

TEST(FollowAlong, AsksUntilAnsweredAndAgainForANewTrack) {
    FollowAlong r(false);
    r.t.timer.answers[r.track_path()] = {TrackTiming::State::pending, {}};
    r.open(0);
    r.t.timer.asked.clear();
    r.frames(3);
    EXPECT_EQ(r.t.timer.asked.size(), 3u) << "asked each frame while pending";
    r.give_times(evenly_timed(mulk_verses));
    r.play_at(12);
    EXPECT_EQ(r.verse_now(), 2);
    r.frames(3);
    EXPECT_EQ(r.t.timer.asked.size(), 4u) << "not asked once answered";

    // The player moves on to the next surah by itself: its track is asked for.
    r.t.audio.current_index = 1;
    r.frame();
    EXPECT_EQ(r.t.app.reading.selected_sura_ii, 1);
    EXPECT_EQ(r.t.timer.asked.back(), r.t.app.catalogue.tracks[1].path);
    EXPECT_EQ(r.t.timer.asked_surahs.back(), 68);
    EXPECT_EQ(r.verse_now(), -1) << "no times for it";
}

TEST(FollowAlong, ASeekShowsItsVerseInTheSameFrame) {
    FollowAlong r;
    r.t.audio.seek_moves = true;
    r.open_menu();
    // The seek bar runs from 70 to 370 at rest: 220 is half the track, 150 s.
    r.release_at(220, 65);
    EXPECT_DOUBLE_EQ(r.t.audio.last_seek, 150);
    EXPECT_EQ(r.verse_now(), 30);
    EXPECT_EQ(dump_state(r.t.app)["verse_now"], 30);
}

// The top of the first line of VERSE in slots of the band: 1 is the second line.
double slot_of_verse(const FollowAlong& r, int verse) {
    const Control* line = r.line_of(verse);
    return line ? (line->rect.top - 341) / r.t.app.catalogue.lines._text_height : -100;
}

TEST(FollowAlong, TheTextEasesToKeepTheVerseInView) {
    FollowAlong r;
    r.play_at(1);
    const double rest = r.t.app.scroll.ytem;
    r.frames(30);
    EXPECT_EQ(r.t.app.scroll.ytem, rest) << "the opening verses are in view";

    r.play_at(2 * verse_seconds + 1);  // verse 2 reaches the band's last line
    const double first_step = r.t.app.scroll.ytem;
    EXPECT_LT(first_step, rest);
    EXPECT_GT(first_step, rest - 50) << "eases, does not jump";
    r.frames(90);
    EXPECT_NEAR(slot_of_verse(r, 2), 1, 0.02);
    const double settled = r.t.app.scroll.ytem;
    r.frames(30);
    EXPECT_EQ(r.t.app.scroll.ytem, settled) << "still once in view";

    // A verse far below, as after a seek: brought to the second line.
    r.play_into(20);
    EXPECT_NEAR(slot_of_verse(r, 20), 1, 0.02);
}

TEST(FollowAlong, AVerseTallerThanTheBandIsFollowedDownItsLines) {
    FollowAlong r;
    r.t.app.settings._size_of_text = 2;  // the large text: four lines in the band's middle
    r.open(0);
    // The longest verse of the surah at this size.
    const LineVerseList& lines = r.t.app.catalogue.lines.line_verses;
    int longest = 1;
    std::size_t most = 0;
    for (int verse = 1; verse <= mulk_verses; ++verse) {
        const auto span = lines_of_verse(lines, verse);
        if (span && span->last - span->first + 1 > most) {
            most = span->last - span->first + 1;
            longest = verse;
        }
    }
    ASSERT_GT(most, 5u);
    const double start = longest * verse_seconds;
    r.play_at(start + 0.1);
    r.frames(150);
    EXPECT_NEAR(slot_of_verse(r, longest), 1, 0.02) << "its start first";
    r.play_at(start + verse_length * 0.99);
    r.frames(150);
    // Its last line, in slots of the band: the band's middle is slots 1 to 4.
    const auto span = lines_of_verse(lines, longest);
    const double last_slot = static_cast<double>(span->last) +
                             r.t.app.scroll.ytem / r.t.app.catalogue.lines._text_height;
    EXPECT_NEAR(last_slot, 4, 0.02) << "its last line is in view by its end";
}

TEST(FollowAlong, FollowScrollWaitsForTheFinger) {
    FollowAlong r;
    r.play_at(1);
    // A finger rests on the page, below the text, while verse 5 begins below the band.
    r.run(300, 900, true, false);
    r.t.audio.position = 5 * verse_seconds + 1;
    const double held = r.t.app.scroll.ytem;
    for (int i = 0; i < 60; ++i) {
        r.hold(300, 900);
    }
    EXPECT_EQ(r.t.app.scroll.ytem, held);
    r.run(300, 900, false, true);  // lifted: a few seconds pass before it follows again
    r.frames(follow_wait_frames - 10);
    EXPECT_EQ(r.t.app.scroll.ytem, held);
    r.frames(80);
    EXPECT_NEAR(slot_of_verse(r, 5), 1, 0.02);

    // After a drag the next verse starts it again before the wait is over.
    r.run(300, 900, true, false);
    r.hold(300, 880);
    r.run(300, 880, false, true);
    const double dragged = r.t.app.scroll.ytem;
    r.frames(20);
    EXPECT_EQ(r.t.app.scroll.ytem, dragged) << "verse 5 is still on";
    r.play_into(9);
    EXPECT_NEAR(slot_of_verse(r, 9), 1, 0.02);
}

TEST(FollowAlong, TheTextHoldsStillUnderTheVerseMenu) {
    FollowAlong r;
    r.play_at(1);
    r.tap_line_of(1);
    r.frames(follow_wait_frames);
    r.play_at(9 * verse_seconds + 1);
    const double open = r.t.app.scroll.ytem;
    r.frames(60);
    EXPECT_EQ(r.t.app.scroll.ytem, open);
    r.release_at(360, 1100);
    r.frames(100);
    EXPECT_NEAR(slot_of_verse(r, 9), 1, 0.02) << "once it is closed";
}

TEST(FollowAlong, FollowScrollWaitsWhileTheTextSpringsBack) {
    FollowAlong r;
    r.play_at(1);
    // The text is pulled down past its top and let go.
    r.run(300, 400, true, false);
    for (float y = 410; y <= 560; y += 10) {
        r.hold(300, y);
    }
    r.run(300, 560, false, true);
    ASSERT_GT(r.t.app.scroll.ytem, 100);
    r.play_at(5 * verse_seconds + 1);  // the next verses begin while it springs back
    r.play_at(9 * verse_seconds + 1);
    for (int i = 0; i < 10; ++i) {
        const double before = r.t.app.scroll.ytem;
        r.frame();
        EXPECT_NEAR(r.t.app.scroll.ytem, before * 0.8, 1e-9) << "only the spring moves it";
    }
    r.frames(150);
    EXPECT_NEAR(slot_of_verse(r, 9), 1, 0.02);
}

TEST(VerseMenu, ATapOnALineOpensItForTheVerseStartingThere) {
    FollowAlong r;
    EXPECT_EQ(control_labelled(r.t.app, play_from_verse_label), nullptr);
    // A line holding the end of verse 1 and the start of verse 2 stands for verse 2.
    struct Case {
        const char* line;
        int verse;
    };
    for (const Case& c :
         {Case{"شيء قدير (1) الذي", 2}, Case{"تبارك الذي بيده", 1}, Case{"خلق الموت والحياة", 2}}) {
        r.tap(c.line);
        ASSERT_TRUE(r.t.app.reading.verse_menu.verse_menu_open) << c.line;
        EXPECT_EQ(r.t.app.reading.verse_menu.verse_menu_verse, c.verse) << c.line;
        for (const char* label : {play_from_verse_label, repeat_verse_label, share_verse_label}) {
            EXPECT_NE(control_labelled(r.t.app, label), nullptr) << label;
        }
        const Control* repeat = control_labelled(r.t.app, repeat_verse_label);
        ASSERT_TRUE(repeat->value.has_value());
        EXPECT_EQ(*repeat->value, 1);
        // Near its line: just below it.
        const Control* line = control_labelled(r.t.app, c.line);
        EXPECT_NEAR(control_labelled(r.t.app, play_from_verse_label)->rect.top,
                    line->rect.bottom + 16, 1);
        r.release_at(360, 1100);  // a tap outside closes it
        EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
        EXPECT_EQ(control_labelled(r.t.app, repeat_verse_label), nullptr);
    }
}

TEST(VerseMenu, ADragOfTheTextOpensNothing) {
    FollowAlong r;
    r.run(360, 520, true, false);
    for (float y = 510; y >= 450; y -= 10) {
        r.hold(360, y);
    }
    r.run(360, 450, false, true);
    EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
    EXPECT_EQ(control_labelled(r.t.app, share_verse_label), nullptr);

    // A drag begun on an item of the open menu neither acts nor closes it.
    r.tap_line_of(1);
    const Control* share = control_labelled(r.t.app, share_verse_label);
    ASSERT_NE(share, nullptr);
    const float x = static_cast<float>(share->rect.left + 60);
    const float y = static_cast<float>((share->rect.top + share->rect.bottom) / 2);
    r.run(x, y, true, false);
    r.hold(x, y - 20);
    r.run(x, y - 20, false, true);
    EXPECT_TRUE(r.t.calls("share_android_text").empty());
    EXPECT_TRUE(r.t.app.reading.verse_menu.verse_menu_open);
}

TEST(VerseMenu, OpeningTheSlideInMenuClosesIt) {
    FollowAlong r;
    r.tap_line_of(2);
    ASSERT_TRUE(r.t.app.reading.verse_menu.verse_menu_open);
    r.tap(menu_label);
    EXPECT_TRUE(r.t.app.reading.menu.slidemenu);
    EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
    EXPECT_EQ(control_labelled(r.t.app, share_verse_label), nullptr);
}

TEST(VerseMenu, BackClosesItFirst) {
    FollowAlong r;
    r.tap_line_of(2);
    ASSERT_TRUE(r.t.app.reading.verse_menu.verse_menu_open);
    EXPECT_EQ(back_depth(r.t.app), 2);
    EXPECT_TRUE(go_back(r.t.app));
    EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
    EXPECT_EQ(r.t.app.nav.state, Screen::show);
    EXPECT_EQ(back_depth(r.t.app), 1);
}

TEST(VerseMenu, WithoutTimesItOffersNoPlaying) {
    FollowAlong r(false);
    r.tap_line_of(2);
    ASSERT_TRUE(r.t.app.reading.verse_menu.verse_menu_open);
    EXPECT_EQ(control_labelled(r.t.app, play_from_verse_label), nullptr);
    EXPECT_NE(control_labelled(r.t.app, repeat_verse_label), nullptr);
    EXPECT_NE(control_labelled(r.t.app, share_verse_label), nullptr);
}

TEST(VerseMenu, PlayFromTheVerseSeeksToItsStartAndUnpauses) {
    FollowAlong r;
    r.play_into(5);
    r.t.app.playback.PausePlay = true;
    r.tap_line_of(5);
    r.tap(play_from_verse_label);
    const auto seeks = r.t.calls("extaudio_seek");
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_EQ(seeks[0]["args"][0], 5 * verse_seconds);
    EXPECT_EQ(r.t.count("extaudio_resume"), 1u);
    EXPECT_FALSE(r.t.app.playback.PausePlay);
    EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
}

TEST(VerseMenu, RepeatStepsItsPlaysAndAnotherVerseStartsAtOne) {
    FollowAlong r;
    r.tap_line_of(3);
    for (int plays : {2, 3, 5, 10, 1, 2}) {
        r.tap(repeat_verse_label);
        ASSERT_NE(control_labelled(r.t.app, repeat_verse_label), nullptr) << "stays open";
        EXPECT_EQ(*control_labelled(r.t.app, repeat_verse_label)->value, plays);
        EXPECT_EQ(dump_state(r.t.app)["repeat_plays"], plays);
    }
    r.release_at(360, 1100);
    r.tap_line_of(3);
    EXPECT_EQ(*control_labelled(r.t.app, repeat_verse_label)->value, 2) << "the same verse";
    r.release_at(360, 1100);
    r.tap_line_of(1);
    EXPECT_EQ(*control_labelled(r.t.app, repeat_verse_label)->value, 1);
}

TEST(VerseMenu, ARepeatedVersePlaysItsCountThenPlaybackGoesOn) {
    FollowAlong r;
    r.play_into(5);
    r.tap_line_of(5);
    r.tap(repeat_verse_label);
    r.tap(repeat_verse_label);  // 3 plays in all
    r.tap(play_from_verse_label);
    const double start = 5 * verse_seconds, end = start + verse_length;
    for (int play = 1; play <= 3; ++play) {
        r.play_at(start + 1);
        EXPECT_EQ(r.verse_now(), 5);
        r.t.log.clear();
        r.play_at(end + 0.01);
        const auto seeks = r.t.calls("extaudio_seek");
        if (play < 3) {
            ASSERT_EQ(seeks.size(), 1u) << "play " << play;
            EXPECT_EQ(seeks[0]["args"][0], start);
            EXPECT_EQ(r.verse_now(), 5);
        } else {
            EXPECT_TRUE(seeks.empty()) << "the last play goes on";
        }
    }
    r.play_at(6 * verse_seconds + 1);
    EXPECT_EQ(r.verse_now(), 6);
    r.t.log.clear();
    r.play_at(7 * verse_seconds + 1);
    EXPECT_EQ(r.verse_now(), 7);
    EXPECT_TRUE(r.t.calls("extaudio_seek").empty());
}

TEST(VerseMenu, SharesTheVerseWithItsReference) {
    FollowAlong r;
    r.play_into(5);
    r.tap_line_of(5);
    r.tap(share_verse_label);
    const auto shares = r.t.calls("share_android_text");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["args"][0], "مشاركة عبر ");
    const std::string text = shares[0]["args"][1];
    EXPECT_EQ(text.rfind("ولقد زينا السماء الدنيا بمصابيح", 0), 0u) << text;
    const std::string tail = "للشياطين وأعتدنا لهم عذاب السعير (67:5)";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_FALSE(r.t.app.reading.verse_menu.verse_menu_open);
}

}  // namespace
}  // namespace rafilon
