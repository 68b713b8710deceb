// The facade on the engine-stream back-end, over the frame-clock streams.
#include <gtest/gtest.h>

#include "platform/simulated/simulated_streams.h"
#include "tests/audio/placeholder_audio.h"

namespace rafilon {
namespace {

TEST(EngineStreamBackEnd, PlaysOneTrackOnceWithoutFollowingOrEnding) {
    testing::PlaybackFixture t;
    SimulatedStreams streams(testing::placeholder_audio_dir());
    // Only the streams are replaced by ones that read the placeholder files; the other devices are
    // the fixture's own, so its log would show a call that strayed to them.
    Platform platform{t.gfx,   t.finger, t.ini, t.os,       t.audio,
                      streams, t.share,  t.ads, t.keyboard, t.log};
    App app{platform, t.g};
    // Set so that an unwanted return to the list would show in the state.
    app.state = Screen::show;
    t.g.sound_playback_in_background = 0;

    e_play(app, testing::placeholder_track(2));
    const double first_stream = app.snd;
    EXPECT_GE(app.snd, 0);
    EXPECT_GE(app.a, 0);
    e_length(app);
    EXPECT_NEAR(app.length, testing::placeholder_seconds(2), 1e-6);
    EXPECT_EQ(e_is_playing(app), 1);
    // Time moves only through advance_frame, and 60 frames make the one second checked below.
    for (int i = 0; i < 60; ++i) {
        streams.advance_frame();
    }
    EXPECT_NEAR(*e_get_positions(app), 1, 1e-9);
    e_set_positions(app, 5);
    EXPECT_EQ(e_get_positions(app), 5);
    e_pause(app);
    EXPECT_EQ(e_is_playing(app), 0);
    e_resume(app);
    EXPECT_EQ(e_is_playing(app), 1);

    // No mode, no following of the background player, no return to the list.
    t.audio.current_index = 4;
    e_stop(app);
    for (int i = 0; i < 200; ++i) {
        e_length(app);
        e_audio_changed_in_background(app);
        e_send_to_java(app);
        e_check_end_rizur_nuvira_apps(app);
    }
    EXPECT_FALSE(e_selected_ii_is_changed(app));
    EXPECT_EQ(app.state, Screen::show);
    EXPECT_EQ(app.is_stopped_timer, 0);
    EXPECT_EQ(e_is_playing(app), 0);
    EXPECT_TRUE(t.log.entries().empty());

    e_play(app, testing::placeholder_track(3));  // the stream before is released
    EXPECT_NE(app.snd, first_stream);
    // The old handle has length 0 once the next track has started, which shows it was released and
    // not left to pile up.
    EXPECT_EQ(streams.stream_length(static_cast<int>(first_stream)), 0);
    e_destroy(app);
    // With -1 as the handle, no stream is held any more.
    EXPECT_EQ(app.snd, -1);
    EXPECT_EQ(e_is_loaded(app), 0);
}

}  // namespace
}  // namespace rafilon
