// The real player over SDL_mixer, on SDL's silent dummy audio output. The player
// runs on its own thread in real time, so every check polls for the state it
// waits for, with a generous bound, and asserts nothing about timing.
#include "platform/sdl/mixer_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "tests/audio/placeholder_audio.h"

namespace rafilon {
namespace {

using testing::placeholder_audio_dir;
using testing::placeholder_play_list;
using testing::placeholder_seconds;
using testing::placeholder_track;

// Tests the condition before looking at the clock, so a state already reached returns without a
// sleep. A wait past 20 seconds gives false, and callers wrap it in ASSERT_TRUE so that later
// checks do not run on a state that was not reached.
bool eventually(const std::function<bool()>& reached) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class MixerPlayerTest : public ::testing::Test {
  protected:
    // Opens the output once as a trial and closes it again, so that a machine without one skips
    // the tests instead of failing them. The variable has to be set before SDL_InitSubSystem,
    // which reads it to choose the driver.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = opened && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        // Copied here because the pointer leads to SDL's own buffer, which the closing calls below
        // may overwrite.
        const std::string error = SDL_GetError();
        if (opened) {
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (!opened) {
            GTEST_SKIP() << "no audio device can be opened, not even SDL's dummy output: " << error;
        }
        player_.emplace(placeholder_audio_dir());
    }

    // A missing value becomes -1, which fails checks such as position() > 0.05 or playing() == 1
    // without an exception.
    double position() { return player().extaudio_get_currentposition().value_or(-1); }
    double playing() { return player().extaudio_get_isplaying().value_or(-1); }
    double index() { return player().extaudio_get_current_selected_ii(); }
    double length() { return player().extaudio_get_length(); }
    // Needs no check for an empty optional: after GTEST_SKIP in SetUp the test body is not run.
    MixerPlayer& player() { return *player_; }

  private:
    std::optional<MixerPlayer> player_;  // made once the dummy output is chosen
};

TEST_F(MixerPlayerTest, PlaysPausesResumesSeeksAndMovesOnByTheMode) {
    player().extaudio_play_local(placeholder_play_list(), placeholder_track(0), 2);
    EXPECT_EQ(index(), 0);
    ASSERT_TRUE(eventually([&] { return length() > 1 && position() > 0.05; }));
    EXPECT_NEAR(length(), placeholder_seconds(0), 0.05);
    EXPECT_EQ(playing(), 1);

    player().extaudio_pause();
    EXPECT_EQ(playing(), 0);
    // Lets the pause settle before the position is sampled; it must then stand still for 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double paused_at = position();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(position(), paused_at);
    player().extaudio_resume();
    ASSERT_TRUE(eventually([&] { return playing() == 1 && position() > paused_at; }));

    player().extaudio_seek(10);
    ASSERT_TRUE(eventually([&] { return position() >= 10; }));
    // The upper bound leaves ten seconds for slow polling and still catches a seek that lands far
    // too late in the track.
    EXPECT_LT(position(), 20);

    // A seek beyond the end is clamped to it: the track ends and mode 2 moves on.
    player().extaudio_seek(1e6);
    ASSERT_TRUE(eventually([&] { return index() == 1 && playing() == 1 && length() > 1; }));
    EXPECT_NEAR(length(), placeholder_seconds(1), 0.05);

    player().extaudio_send_proprties(1);
    // Moves well past 5 first. Without this the wait for position() < 5 below could succeed on the
    // track that had just begun, before the repeat took place.
    player().extaudio_seek(20);
    ASSERT_TRUE(eventually([&] { return position() >= 20; }));
    player().extaudio_seek(1e6);
    ASSERT_TRUE(eventually([&] { return position() < 5 && playing() == 1; }));
    EXPECT_EQ(index(), 1);  // mode 1: the same track again

    player().extaudio_send_proprties(0);
    player().extaudio_seek(20);
    ASSERT_TRUE(eventually([&] { return position() >= 20; }));
    player().extaudio_seek(1e6);
    ASSERT_TRUE(eventually([&] { return playing() == 0; }));
    EXPECT_EQ(index(), 1);  // mode 0: stopped on that track
    EXPECT_NEAR(length(), placeholder_seconds(1), 0.05);

    player().extaudio_stop();
    EXPECT_EQ(length(), 0);
}

TEST_F(MixerPlayerTest, StopsAtTheEndOfTheListInModeTwo) {
    // Index 10 is the last of eleven tracks, so mode 2 finds nothing to move on to.
    player().extaudio_play_local(placeholder_play_list(), placeholder_track(10), 2);
    ASSERT_TRUE(eventually([&] { return playing() == 1 && length() > 1; }));
    player().extaudio_seek(1e6);
    ASSERT_TRUE(eventually([&] { return playing() == 0; }));
    EXPECT_EQ(index(), 10);
}

TEST_F(MixerPlayerTest, AMissingTrackPlaysNothingAndTheListDoesNotMoveOn) {
    // The track after the missing one exists, so moving on would show as index 1.
    player().extaudio_play_local("nowhere/067.ogg," + placeholder_track(1), "nowhere/067.ogg", 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(length(), 0);
    // The player still takes the next list.
    player().extaudio_play_local(placeholder_play_list(), placeholder_track(2), 2);
    EXPECT_EQ(index(), 2);
    ASSERT_TRUE(eventually([&] { return playing() == 1; }));
}

}  // namespace
}  // namespace rafilon
