/*
 * Checks the layer between the reading screen and the audio player: the play list it hands over,
 * the mode for the end of a track, the count of frames without playback that leads back to the
 * list, and the following of the player's track index. A test usually opens a surah, sets what the
 * fake player reports, runs frames, and then looks at the app's state, the fake's records or the
 * call log. The order matters, since a frame acts on the values set before it, and the count and
 * the last seen index carry over from frame to frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "audio/end_of_playback.h"
#include "audio/track_following.h"
#include "catalogue/surah_lines.h"
#include "catalogue/surah_texts.h"
#include "tests/audio/playback_frames.h"

namespace rafilon {
namespace {

using testing::PlaybackFixture;

TEST(PlayList, JoinsTheCataloguePathsWithCommasOnly) {
    PlaybackFixture t;
    const std::string text = e_export_array_to_android(track_paths(t.app.catalogue.tracks));
    EXPECT_EQ(text,
              "reader/067.ogg,reader/068.ogg,reader/069.ogg,reader/070.ogg,reader/071.ogg,"
              "reader/072.ogg,reader/073.ogg,reader/074.ogg,reader/075.ogg,reader/076.ogg,"
              "reader/077.ogg");
    EXPECT_EQ(e_export_array_to_android({}), "");
    // Spaces, quotes and square brackets are also taken out of the paths themselves: a
    // b/"0"[1].ogg becomes ab/01.ogg. A file whose name needs one of them would not be found under
    // the path handed over.
    EXPECT_EQ(e_export_array_to_android({"a b/\"0\"[1].ogg", " c]"}), "ab/01.ogg,c");
}

TEST(PlayList, StartingHandsTheWholeListAndTheTappedTrack) {
    PlaybackFixture t;
    t.open(4);
    const auto plays = t.calls("extaudio_play_local");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["args"][0], e_export_array_to_android(track_paths(t.app.catalogue.tracks)));
    EXPECT_EQ(plays[0]["args"][1], "reader/071.ogg");
    EXPECT_EQ(plays[0]["args"][2], 2);
}

TEST(EndOfTrackMode, FollowsRepeatThenGoNext) {
    struct Case {
        bool repeat_var, go_reader_var;
        EndOfTrack mode;
    };
    // Repeat wins when both flags are set. The settings screen keeps them from being on together,
    // but the mode must not depend on that.
    for (const Case& c :
         {Case{true, true, EndOfTrack::repeat}, Case{true, false, EndOfTrack::repeat},
          Case{false, true, EndOfTrack::next}, Case{false, false, EndOfTrack::stop}}) {
        PlaybackFixture t;
        t.app.settings.repeat_var = c.repeat_var;
        t.app.settings.go_reader_var = c.go_reader_var;
        t.frame();
        EXPECT_EQ(t.app.playback.sound_playback_proprties, c.mode)
            << "repeat " << c.repeat_var << ", go next " << c.go_reader_var;
    }
}

TEST(EndOfTrackMode, ReachesThePlayerOneFrameLateAndIsLoggedOnChange) {
    PlaybackFixture t;
    // The settings now ask for stop, yet open still hands over 2. A frame sends the mode it finds
    // and works out the new one afterwards: frame 1 sends 2 and leaves 0, frame 2 sends 0.
    t.app.settings.go_reader_var = false;
    t.open(0);
    t.frame();
    EXPECT_EQ(t.audio.held_mode, 2);  // the first frame sends the mode left before it
    t.frame();
    EXPECT_EQ(t.audio.held_mode, 0);
    t.frames(5);
    const auto sent = t.calls("extaudio_send_proprties");
    ASSERT_EQ(sent.size(), 1u);  // 2 was held already; only the change to 0 is logged
    EXPECT_EQ(sent[0]["args"][0], 0);
}

TEST(EndOfTrackMode, PlayHandsOverTheModeLeftByTheLastReadingFrame) {
    PlaybackFixture t;
    t.open(0);
    EXPECT_EQ(t.audio.last_play_mode, 2);  // before any reading frame

    t.app.settings.repeat_var = true;
    // This frame works out repeat, which the player knows as 1. No reading frame follows the
    // changes below, so the next start still gets 1 and not the 0 they would lead to.
    t.frame();
    t.app.nav.state = Screen::list;
    t.app.settings.repeat_var = false;  // changed on a later screen: not worked out yet
    t.app.settings.go_reader_var = false;
    t.open(1);
    EXPECT_EQ(t.audio.last_play_mode, 1);
}

TEST(EndOfPlayback, TheHundredAndFirstFrameWithoutPlaybackReturnsToTheList) {
    PlaybackFixture t;
    t.open(0);
    t.audio.length = 0;  // a track that never gets a length
    // Without a length the track counts as not playing. The limit is passed, not reached: 100 such
    // frames keep the text open and one more stops the player and returns to the list.
    t.frames(100);
    EXPECT_EQ(t.app.nav.state, Screen::show);
    EXPECT_EQ(t.audio.stops, 0);
    t.frame();
    EXPECT_EQ(t.app.nav.state, Screen::list);
    EXPECT_EQ(t.audio.stops, 1);
    EXPECT_EQ(t.calls("extaudio_stop").size(), 1u);
}

TEST(EndOfPlayback, PausedFramesDoNotCount) {
    PlaybackFixture t;
    t.open(0);
    t.audio.length = 30;
    t.audio.playing = 0;
    t.app.playback.PausePlay = true;
    // Far beyond the limit of 100, and the count is still 0 afterwards, so once the pause ends the
    // full 101 frames are needed again.
    t.frames(5000);
    EXPECT_EQ(t.app.playback.is_stopped_timer, 0);
    EXPECT_EQ(t.app.nav.state, Screen::show);
    t.app.playback.PausePlay = false;
    t.frames(100);
    EXPECT_EQ(t.app.nav.state, Screen::show);
    t.frame();
    EXPECT_EQ(t.app.nav.state, Screen::list);
}

TEST(EndOfPlayback, WithoutAnAudioOutputTheTextStaysOpen) {
    PlaybackFixture t;
    t.open(0);
    // Nothing plays and nothing is paused, so the missing output alone keeps the count from
    // closing the text.
    t.audio.no_output = true;
    t.audio.playing = 0;
    t.frames(5000);
    EXPECT_EQ(t.app.nav.state, Screen::show);
}

TEST(EndOfPlayback, ATrackStillComingInIsWaitedFor) {
    PlaybackFixture t;
    t.open(0);
    t.audio.length = 0;  // no length before the first bytes
    t.audio.playing = 1;
    // A track without a length counts as not playing even when the player reports 1, so it is this
    // flag that holds the count at 0.
    t.audio.waiting = true;
    t.frames(5000);
    EXPECT_EQ(t.app.nav.state, Screen::show);
    EXPECT_EQ(t.app.playback.is_stopped_timer, 0);
    t.audio.waiting = false;  // no longer waiting, nothing plays, no fault: the list returns
    t.audio.playing = 0;
    t.frames(101);
    EXPECT_EQ(t.app.nav.state, Screen::list);
}

TEST(EndOfPlayback, FramesWithoutPlaybackAddUpAcrossTracks) {
    PlaybackFixture t;
    t.open(0);
    t.audio.length = 20;
    t.audio.playing = std::nullopt;  // no value reads as not playing
    t.frames(59);
    t.audio.current_index = 1;  // the player moves on: the frame of the change has no
    t.audio.playing = 1;        // length yet, so it is the 60th without playback
    t.frames(300);
    t.audio.playing = 0;
    // The count stands at 60 and the 300 playing frames neither add to it nor clear it. 60 + 40 =
    // 100 keeps the text open; the next frame is the 101st.
    t.frames(40);
    EXPECT_EQ(t.app.nav.state, Screen::show);
    t.frame();
    EXPECT_EQ(t.app.nav.state, Screen::list);

    t.open(1);  // only a new start resets the count
    EXPECT_EQ(t.app.playback.is_stopped_timer, 0);
}

TEST(EndOfPlayback, NoLengthMeansNoPositionAndNotPlaying) {
    PlaybackFixture t;
    // A length of 1 is still taken as no length: the reported position 12 and the playing flag are
    // both ignored, and the frame is counted as one without playback.
    t.audio.length = 1;
    t.audio.position = 12;
    t.audio.playing = 1;
    t.frame();
    EXPECT_FALSE(e_get_positions(t.app.playback, t.audio).has_value());
    EXPECT_FALSE(e_is_playing(t.app.playback, t.audio).has_value());
    EXPECT_EQ(t.app.playback.is_stopped_timer, 1);

    t.audio.length = 30;
    t.audio.position = std::nullopt;
    t.frame();
    // With a length, a missing position reads as 0 and not as no value. The count stays at 1,
    // since playing does not take it back.
    EXPECT_EQ(e_get_positions(t.app.playback, t.audio), 0);
    EXPECT_EQ(e_is_playing(t.app.playback, t.audio), true);
    EXPECT_EQ(t.app.playback.is_stopped_timer, 1);
}

// What the facade reads of the player's index in this frame.
std::optional<int> changed(PlaybackFixture& t) {
    return e_audio_changed_in_background(t.app.playback, t.audio, t.app.catalogue.tracks.size());
}

// The fields a prepared surah leaves, from a record of its own.
struct Prepared {
    Text str;
    TextLines lines;
    double scale, height;
};
Prepared prepared(int index, int size_of_text) {
    // A platform of its own, so that working out the expected values leaves the lines of the app
    // under test alone.
    testing::TestPlatform other;
    // The call returns the text and fills the lines, scale and height in the catalogue as it goes,
    // so those can be copied only after it.
    Prepared p{update_sura_string(other.app.catalogue.lines, size_of_text, index), {}, 0, 0};
    p.lines = other.app.catalogue.lines._duaa_array;
    p.scale = other.app.catalogue.lines._duaa_sc;
    p.height = other.app.catalogue.lines._text_height;
    return p;
}

TEST(TrackChange, FollowsThePlayerAndPreparesTheNewSurah) {
    PlaybackFixture t;
    t.open(2);
    t.audio.current_index = 2;
    t.audio.length = 40;
    t.frame();
    // Changed between the two frames, so the new surah must be laid out in the size now set and
    // not in the one it was opened with.
    t.app.settings._size_of_text = 0;
    // A marker that preparing a surah overwrites; if it is still there afterwards, nothing was
    // prepared.
    t.app.catalogue.lines.str = U"before";
    t.audio.current_index = 3;
    t.frame();

    EXPECT_EQ(t.app.reading.selected_sura_ii, 3);
    EXPECT_EQ(t.app.playback.e_inner_selected_ii, 3);
    // The player still reports 40, but that may belong to the track before. The new one starts
    // without a length and gets it in a later frame.
    EXPECT_EQ(t.app.playback.length, 0);
    const Prepared expected = prepared(3, 0);
    // Two empty texts would be equal too and prove nothing.
    ASSERT_FALSE(expected.str.empty());
    EXPECT_EQ(t.app.catalogue.lines.str, expected.str);
    EXPECT_EQ(t.app.catalogue.lines.str, quran_get_sura_strings(3));
    EXPECT_EQ(t.app.catalogue.lines._duaa_array, expected.lines);
    EXPECT_EQ(t.app.catalogue.lines._duaa_sc, expected.scale);
    EXPECT_EQ(t.app.catalogue.lines._text_height, expected.height);
}

TEST(TrackChange, TheFirstFrameAfterStartingPreparesTheSurahAgain) {
    PlaybackFixture t;
    t.open(5);
    t.audio.current_index = 5;
    t.app.catalogue.lines.str = U"before";
    t.frame();
    EXPECT_EQ(t.app.reading.selected_sura_ii, 5);
    EXPECT_EQ(t.app.catalogue.lines.str, quran_get_sura_strings(5));
    // The change is read once: the facade has taken index 5 as seen.
    EXPECT_FALSE(changed(t).has_value());

    PlaybackFixture u;
    u.open(0);
    u.audio.current_index = 0;
    // A new facade already has index 0 as seen. Surah 5 above therefore reads as a change on its
    // first frame, while surah 0 does not and keeps the marker.
    u.app.catalogue.lines.str = U"before";
    u.frame();
    EXPECT_EQ(u.app.catalogue.lines.str, U"before");
}

TEST(TrackChange, AnIndexOutsideTheCatalogueIsIgnored) {
    // The eleven tracks have the indices 0 to 10, so 11 is the first one past the end; 2.5 is
    // refused and not cut to 2.
    for (double reported : {11.0, -1.0, 2.5, 1e9}) {
        PlaybackFixture t;
        t.open(2);
        t.audio.current_index = 2;
        t.frame();
        t.app.catalogue.lines.str = U"before";
        t.audio.current_index = reported;
        EXPECT_FALSE(changed(t).has_value()) << reported;
        t.frame();
        EXPECT_EQ(t.app.reading.selected_sura_ii, 2) << reported;
        EXPECT_EQ(t.app.playback.e_inner_selected_ii, 2) << reported;
        EXPECT_EQ(t.app.catalogue.lines.str, U"before") << reported;
    }
    PlaybackFixture shorter;  // a list of three tracks: index 5 names none of them
    // The range comes from the list in use: index 5 would be valid among eleven tracks but not
    // among three.
    shorter.app.catalogue.tracks.resize(3);
    shorter.open(0);
    shorter.audio.current_index = 5;
    shorter.frame();
    EXPECT_EQ(shorter.app.playback.e_inner_selected_ii, 0);
}

TEST(Facade, MenuCallsReachThePlayerAndTheLog) {
    PlaybackFixture t;
    t.open(0);
    e_pause(t.audio);
    e_resume(t.audio);
    e_set_positions(t.audio, 42.5);
    e_stop(t.audio);
    EXPECT_EQ(t.audio.pauses, 1);
    EXPECT_EQ(t.audio.resumes, 1);
    EXPECT_EQ(t.audio.last_seek, 42.5);
    EXPECT_EQ(t.audio.stops, 1);
    ASSERT_EQ(t.calls("extaudio_seek").size(), 1u);
    EXPECT_EQ(t.calls("extaudio_seek")[0]["args"][0], 42.5);
    for (const char* call : {"extaudio_pause", "extaudio_resume", "extaudio_stop"}) {
        EXPECT_EQ(t.calls(call).size(), 1u) << call;
    }
}

TEST(Facade, PlayStartsAtTheCataloguePathOfTheSurahOrAtNothing) {
    PlaybackFixture t;
    e_play(t.app.playback, t.audio, t.app.catalogue.tracks, 10);
    EXPECT_EQ(t.audio.last_start, "reader/077.ogg");
    // Index -1 gives an empty start path and does not reach into the list, while the play list is
    // still handed over whole.
    e_play(t.app.playback, t.audio, t.app.catalogue.tracks, -1);  // before a surah is chosen
    EXPECT_EQ(t.audio.last_start, "");
    EXPECT_EQ(t.audio.last_play_list,
              e_export_array_to_android(track_paths(t.app.catalogue.tracks)));
}

}  // namespace
}  // namespace rafilon
