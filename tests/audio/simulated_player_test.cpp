#include "platform/simulated/simulated_player.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/surah_session.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

using testing::placeholder_audio_dir;
using testing::placeholder_play_list;
using testing::placeholder_seconds;
using testing::placeholder_track;

constexpr int frames_per_second = 60;

void advance(SimulatedPlayer& player, int frames) {
    for (int i = 0; i < frames; ++i) {
        player.advance_frame();
    }
}

TEST(SimulatedPlayer, MovesOnByTheModeAtTheEndOfATrack) {
    struct Case {
        double mode;
        double index_after, playing_after, position_after;
    };
    // Track index 4 of two-second tracks, after 120 frames.
    for (const Case& c : {Case{0, 4, 0, 2}, Case{1, 4, 1, 0}, Case{2, 5, 1, 0}}) {
        SimulatedPlayer player(placeholder_audio_dir(), 2.0);
        player.extaudio_play_local(placeholder_play_list(), placeholder_track(4), c.mode);
        advance(player, 2 * frames_per_second - 1);
        EXPECT_EQ(player.extaudio_get_current_selected_ii(), 4) << c.mode;
        EXPECT_EQ(player.extaudio_get_isplaying(), 1) << c.mode;
        player.advance_frame();
        EXPECT_EQ(player.extaudio_get_current_selected_ii(), c.index_after) << c.mode;
        EXPECT_EQ(player.extaudio_get_isplaying(), c.playing_after) << c.mode;
        EXPECT_NEAR(*player.extaudio_get_currentposition(), c.position_after, 1e-9) << c.mode;
        EXPECT_EQ(player.extaudio_get_length(), 2) << c.mode;
    }
}

TEST(SimulatedPlayer, TheModeSentLastAppliesAndTheListEndStops) {
    SimulatedPlayer player(placeholder_audio_dir(), 1.5);
    player.extaudio_play_local(placeholder_play_list(), placeholder_track(9), 0);
    player.extaudio_send_proprties(2);
    advance(player, 90);
    EXPECT_EQ(player.extaudio_get_current_selected_ii(), 10);
    advance(player, 90);  // the end of the last track: nothing follows it
    EXPECT_EQ(player.extaudio_get_current_selected_ii(), 10);
    EXPECT_EQ(player.extaudio_get_isplaying(), 0);
}

// On the frame clock a seek before the start lands exactly on it.
TEST(SimulatedPlayer, ASeekBeforeTheStartLandsOnIt) {
    SimulatedPlayer player(placeholder_audio_dir(), 10.0);
    player.extaudio_play_local(placeholder_play_list(), placeholder_track(0), 2);
    advance(player, 60);
    player.extaudio_seek(-3);
    EXPECT_EQ(*player.extaudio_get_currentposition(), 0);
}

// A start track that is missing, not in the list or outside the audio folder
// has no length, never plays and is not loaded.
TEST(SimulatedPlayer, AStartTrackThatCannotBePlayedPlaysNothing) {
    testing::TempFolder audio;
    std::filesystem::create_directories(audio.file("k"));
    const std::string list = "k/067.ogg,../k/068.ogg";
    for (const char* start : {"k/067.ogg", "../k/068.ogg", "k/099.ogg"}) {
        SimulatedPlayer player(audio.path(), std::nullopt);
        player.extaudio_play_local(list, start, 2);
        advance(player, 600);
        EXPECT_EQ(player.extaudio_get_length(), 0) << start;
        EXPECT_EQ(player.extaudio_get_isplaying(), 0) << start;
        EXPECT_EQ(player.extaudio_get_isloaded(), 0) << start;
    }
}

// Frame-clock runs of the app can give every track one length; a track that is
// not a regular file still has none.
TEST(SimulatedPlayer, WithAFixedLengthEveryRegularFilePlays) {
    testing::TempFolder audio;
    std::filesystem::create_directories(audio.file("k"));
    std::ofstream(audio.file("k/068.ogg")) << "not a sound";
    const std::string list = "k/067.ogg,k/068.ogg,../k/068.ogg";
    SimulatedPlayer fixed(audio.path(), 2.0);
    fixed.extaudio_play_local(list, "k/068.ogg", 2);
    EXPECT_EQ(fixed.extaudio_get_length(), 2);
    advance(fixed, 120);  // moves on to a path outside the folder: it stops there
    EXPECT_EQ(fixed.extaudio_get_current_selected_ii(), 2);
    EXPECT_EQ(fixed.extaudio_get_isplaying(), 0);
    fixed.extaudio_play_local(list, "k/067.ogg", 2);
    EXPECT_EQ(fixed.extaudio_get_length(), 0);
    std::filesystem::create_directory(audio.file("k/067.ogg"));
    fixed.extaudio_play_local(list, "k/067.ogg", 2);
    EXPECT_EQ(fixed.extaudio_get_length(), 0);
}

// The app over the simulated player: the reading screen follows it to the next
// surah and returns to the list once the player has stopped.
TEST(SimulatedPlayer, TheReadingScreenFollowsItAndEndsWithIt) {
    SimulatedPlayer player(placeholder_audio_dir(), 2.0);
    testing::TestDevices t;
    Platform platform{t.gfx, t.ini, t.os, player, t.share, t.ads, t.timer, t.log};
    App app{platform};
    e_quran_nuvira_create_array(app.playback, app.catalogue.tracks);
    for (int i = 0; i < 11; ++i) {
        app.catalogue.tracks.push_back({i, 0, placeholder_track(i), U"title", U"title"});
    }
    app.nav.state = Screen::show;
    app.settings.go_reader_var = true;
    app.reading.selected_sura_ii = 9;
    e_play(app.playback, player, app.catalogue.tracks, app.reading.selected_sura_ii);
    auto frame = [&] {
        follow_playback(app);
        app.nav.apply_request();
        player.advance_frame();
    };
    for (int i = 0; i < 121; ++i) {
        frame();
    }
    EXPECT_EQ(app.reading.selected_sura_ii, 10);
    EXPECT_EQ(app.nav.state, Screen::show);
    // Each frame that found a change of track had no length yet: two so far.
    EXPECT_EQ(app.playback.is_stopped_timer, 2);
    int frames = 0;
    while (app.nav.state == Screen::show && frames < 1000) {
        frame();
        ++frames;
    }
    EXPECT_EQ(app.nav.state, Screen::list);
    EXPECT_EQ(frames, 119 + 99);  // the rest of the last track, then the count passes 100
}

}  // namespace
}  // namespace rafilon
