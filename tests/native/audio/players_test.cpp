// The two background audio players, checked by one suite of cases over the
// extension's interface. The frame-clock player advances frame by frame; the real
// one plays on SDL's silent dummy output in real time, so each case polls it for
// the state it waits for, with a generous bound, and asserts nothing about timing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "platform/sdl/mixer_player.h"
#include "platform/simulated/simulated_player.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/native/audio/damaged_tracks.h"
#include "tests/native/audio/dummy_audio.h"
#include "tests/native/audio/joined_tracks.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

using testing::placeholder_audio_dir;
using testing::placeholder_play_list;
using testing::placeholder_seconds;
using testing::placeholder_track;

struct FrameClock {
    static bool available(std::string&) { return true; }
    static std::unique_ptr<ExtAudio> make(const std::string& folder) {
        return std::make_unique<SimulatedPlayer>(folder, std::nullopt);
    }
    // Advances the player until REACHED holds, for at most an hour of its time.
    static bool advance_until(ExtAudio& player, const std::function<bool()>& reached) {
        for (int frame = 0; frame < 3600 * 60 && !reached(); ++frame) {
            player.advance_frame();
        }
        return reached();
    }
    static void let_pass(ExtAudio& player, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            player.advance_frame();
        }
    }
};

struct RealTime {
    static bool available(std::string& why) { return testing::dummy_audio_opens(why); }
    static std::unique_ptr<ExtAudio> make(const std::string& folder) {
        return std::make_unique<MixerPlayer>(folder);
    }
    static bool advance_until(ExtAudio&, const std::function<bool()>& reached) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!reached()) {
            if (std::chrono::steady_clock::now() > give_up) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    static void let_pass(ExtAudio&, double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

template <typename Clock>
class Players : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!Clock::available(why)) {
            GTEST_SKIP() << "no audio device can be opened, not even SDL's dummy output: " << why;
        }
        start(placeholder_audio_dir());
    }
    // A new player over FOLDER in place of the one before.
    void start(const std::string& folder) {
        player_.reset();
        player_ = Clock::make(folder);
    }
    void end() { player_.reset(); }

    ExtAudio& player() { return *player_; }
    bool until(const std::function<bool()>& reached) {
        return Clock::advance_until(*player_, reached);
    }
    void let_pass(double seconds) { Clock::let_pass(*player_, seconds); }

    double position() { return player().extaudio_get_currentposition().value_or(-1); }
    double playing() { return player().extaudio_get_isplaying().value_or(-1); }
    double loaded() { return player().extaudio_get_isloaded().value_or(-1); }
    double index() { return player().extaudio_get_current_selected_ii(); }
    double length() { return player().extaudio_get_length(); }
    // Plays track INDEX of the placeholder list and waits until it is under way.
    bool play(int index, double mode) {
        player().extaudio_play_local(placeholder_play_list(), placeholder_track(index), mode);
        return until([&] { return length() > 1 && position() > 0.05; });
    }

  private:
    std::unique_ptr<ExtAudio> player_;
};

struct PlayerNames {
    template <typename Clock>
    static std::string GetName(int) {
        return std::is_same_v<Clock, FrameClock> ? "FrameClock" : "RealTime";
    }
};
using Clocks = ::testing::Types<FrameClock, RealTime>;
TYPED_TEST_SUITE(Players, Clocks, PlayerNames);

TYPED_TEST(Players, PlayTheStartTrackForTheLengthOfItsFileUntilStopped) {
    this->player().extaudio_play_local(placeholder_play_list(), placeholder_track(3), 2);
    EXPECT_EQ(this->index(), 3);
    ASSERT_TRUE(this->until([&] { return this->position() > 0.05; }));
    EXPECT_NEAR(this->length(), placeholder_seconds(3), 1e-6);
    EXPECT_EQ(this->playing(), 1);
    EXPECT_EQ(this->loaded(), 1);

    this->player().extaudio_stop();
    EXPECT_EQ(this->length(), 0);
    EXPECT_EQ(this->playing(), 0);
    EXPECT_EQ(this->index(), 3);
}

TYPED_TEST(Players, PauseWhereTheyAreAndResumeThere) {
    ASSERT_TRUE(this->play(0, 2));
    this->player().extaudio_pause();
    EXPECT_EQ(this->playing(), 0);
    this->let_pass(0.2);
    const double paused_at = this->position();
    this->let_pass(0.3);
    EXPECT_EQ(this->position(), paused_at);
    this->player().extaudio_resume();
    ASSERT_TRUE(this->until([&] { return this->playing() == 1 && this->position() > paused_at; }));
}

TYPED_TEST(Players, SeekWithinTheTrack) {
    ASSERT_TRUE(this->play(0, 2));
    this->player().extaudio_seek(10);
    ASSERT_TRUE(this->until([&] { return this->position() >= 10; }));
    EXPECT_LT(this->position(), 12);
    this->player().extaudio_seek(-3);
    ASSERT_TRUE(this->until([&] { return this->position() < 1; }));
    EXPECT_EQ(this->playing(), 1);
}

// A seek to the end or beyond it ends the track at once, and the mode sent last
// applies.
TYPED_TEST(Players, ASeekBeyondTheEndEndsTheTrackByTheMode) {
    for (const double mode : {0, 1, 2}) {
        this->start(placeholder_audio_dir());
        ASSERT_TRUE(this->play(4, 2)) << mode;
        this->player().extaudio_send_proprties(mode);
        this->player().extaudio_seek(20);
        ASSERT_TRUE(this->until([&] { return this->position() >= 20; })) << mode;
        this->player().extaudio_seek(1e6);
        if (mode == 0) {  // stopped at the end of that track
            ASSERT_TRUE(this->until([&] { return this->playing() == 0; }));
            EXPECT_EQ(this->index(), 4);
            EXPECT_NEAR(this->length(), placeholder_seconds(4), 1e-6);
            EXPECT_NEAR(this->position(), placeholder_seconds(4), 1e-6);
        } else if (mode == 1) {  // the same track again
            ASSERT_TRUE(this->until([&] { return this->position() < 1 && this->playing() == 1; }));
            EXPECT_EQ(this->index(), 4);
        } else {  // the next one
            ASSERT_TRUE(this->until([&] { return this->index() == 5 && this->length() > 1; }));
            EXPECT_NEAR(this->length(), placeholder_seconds(5), 1e-6);
            EXPECT_EQ(this->playing(), 1);
        }
    }
}

TYPED_TEST(Players, WhilePausedASeekBeyondTheEndWaitsThereUntilResumed) {
    ASSERT_TRUE(this->play(4, 2));
    this->player().extaudio_pause();
    this->player().extaudio_seek(1e6);
    ASSERT_TRUE(this->until([&] { return this->position() == this->length(); }));
    this->let_pass(0.2);
    EXPECT_EQ(this->index(), 4);
    EXPECT_EQ(this->playing(), 0);
    this->player().extaudio_resume();
    ASSERT_TRUE(this->until([&] { return this->index() == 5 && this->length() > 1; }));
    EXPECT_EQ(this->playing(), 1);
}

TYPED_TEST(Players, StopAtTheEndOfTheListInModeTwo) {
    ASSERT_TRUE(this->play(10, 2));
    this->player().extaudio_seek(1e6);
    ASSERT_TRUE(this->until([&] { return this->playing() == 0; }));
    EXPECT_EQ(this->index(), 10);
}

// A folder of MP3 files plays as one of Ogg files: the track paths name the Ogg
// files, and each MP3 file stands in for its missing one.
TYPED_TEST(Players, PlayMp3FilesInPlaceOfMissingOggFiles) {
    this->start(testing::placeholder_mp3_dir());
    ASSERT_TRUE(this->play(0, 2));
    EXPECT_NEAR(this->length(), placeholder_seconds(0), 1e-3);
    EXPECT_EQ(this->playing(), 1);
    this->player().extaudio_seek(10);
    ASSERT_TRUE(this->until([&] { return this->position() >= 10; }));
    EXPECT_LT(this->position(), 12);
    // Played out to its end, then the next one.
    this->player().extaudio_seek(this->length() - 0.3);
    ASSERT_TRUE(this->until([&] { return this->index() == 1 && this->length() > 1; }));
    EXPECT_NEAR(this->length(), placeholder_seconds(1), 1e-3);
    EXPECT_EQ(this->playing(), 1);
}

// A damaged track plays nothing, the player stops on it whatever the mode, and
// it takes the next play list.
TYPED_TEST(Players, PlayNothingOfADamagedTrackAndTakeTheNextList) {
    testing::TempFolder audio;
    const std::string good = placeholder_track(1);
    std::filesystem::create_directories(audio.file("k"));
    std::filesystem::create_directories(std::filesystem::path(audio.file(good)).parent_path());
    std::filesystem::copy_file(placeholder_audio_dir() + "/" + good, audio.file(good));
    this->start(audio.path());
    const std::string list = "k/067.ogg," + good;
    for (const testing::DamagedTrack& damaged : testing::damaged_tracks()) {
        std::filesystem::remove_all(audio.file("k/067.ogg"));
        damaged.write(audio.file("k/067.ogg"));
        this->player().extaudio_play_local(list, "k/067.ogg", 2);
        this->let_pass(0.2);
        EXPECT_EQ(this->index(), 0) << damaged.name;
        EXPECT_EQ(this->length(), 0) << damaged.name;
        EXPECT_EQ(this->playing(), 0) << damaged.name;
        EXPECT_EQ(this->loaded(), 0) << damaged.name;
        this->player().extaudio_play_local(list, good, 2);
        EXPECT_TRUE(this->until([&] { return this->playing() == 1 && this->length() > 1; }))
            << damaged.name;
    }
    // A path that would leave the audio folder.
    this->player().extaudio_play_local("../" + good + "," + good, "../" + good, 2);
    this->let_pass(0.3);
    EXPECT_EQ(this->length(), 0);
    EXPECT_EQ(this->playing(), 0);
}

// A file cut short plays, for the length the scan found.
TYPED_TEST(Players, PlayAFileCutShort) {
    testing::TempFolder audio;
    std::filesystem::create_directories(audio.file("k"));
    for (const testing::DamagedTrack& cut : testing::cut_short_tracks()) {
        std::filesystem::remove_all(audio.file("k/067.ogg"));
        cut.write(audio.file("k/067.ogg"));
        this->start(audio.path());
        this->player().extaudio_play_local("k/067.ogg", "k/067.ogg", 0);
        EXPECT_TRUE(this->until([&] { return this->playing() == 1 && this->length() > 1; }))
            << cut.name;
        EXPECT_NEAR(this->length(), scan_track(audio.file("k/067.ogg")).seconds, 1e-6) << cut.name;
        // And ends where it was cut.
        this->player().extaudio_seek(this->length() - 0.3);
        EXPECT_TRUE(this->until([&] { return this->playing() == 0; })) << cut.name;
    }
}

// A chained file plays through its streams as one track, for their lengths summed.
TYPED_TEST(Players, PlayAChainedFileThrough) {
    testing::TempFolder audio;
    std::filesystem::create_directories(audio.file("k"));
    testing::write_joined_placeholders(audio.file("k/067.ogg"));
    this->start(audio.path());
    this->player().extaudio_play_local("k/067.ogg", "k/067.ogg", 0);
    ASSERT_TRUE(this->until([&] { return this->playing() == 1 && this->length() > 1; }));
    EXPECT_NEAR(this->length(), testing::joined_placeholders_seconds(), 1e-6);
    // From just before the end of the first stream on into the second.
    const double first = placeholder_seconds(0);
    this->player().extaudio_seek(first - 0.2);
    EXPECT_TRUE(this->until([&] { return this->position() > first + 0.2; }));
    EXPECT_EQ(this->playing(), 1);
    // Into the last stream, and on to the end.
    const double length = this->length();
    this->player().extaudio_seek(length - 1);
    EXPECT_TRUE(this->until([&] { return this->playing() == 1 && this->position() > length - 1; }));
    EXPECT_TRUE(this->until([&] { return this->playing() == 0; }));
}

// A file that the scan finds playable but whose stream has a hole of 40 GB: a
// seek into it keeps the decoder reading for minutes. A new play list, a stop and
// the end of the player call that off.
TYPED_TEST(Players, TakeANewCommandWhileTheDecoderReadsThroughAHole) {
    testing::TempFolder audio;
    std::filesystem::create_directories(audio.file("k"));
    testing::write_track_with_hole(audio.file("k/067.ogg"));
    std::filesystem::copy_file(placeholder_audio_dir() + "/" + placeholder_track(1),
                               audio.file("k/068.ogg"));
    this->start(audio.path());
    const std::string list = "k/067.ogg,k/068.ogg";
    const auto play_the_hole = [&] {
        this->player().extaudio_play_local(list, "k/067.ogg", 2);
        return this->until([&] { return this->length() > 1 && this->position() > 0.05; });
    };

    ASSERT_TRUE(play_the_hole());
    EXPECT_NEAR(this->length(), testing::track_with_hole_seconds, 1e-6);
    this->player().extaudio_seek(12);
    this->player().extaudio_play_local(list, "k/068.ogg", 2);
    ASSERT_TRUE(this->until([&] { return this->index() == 1 && this->length() > 1; }));
    EXPECT_NEAR(this->length(), placeholder_seconds(1), 1e-6);

    ASSERT_TRUE(play_the_hole());
    this->player().extaudio_seek(12);
    this->player().extaudio_stop();
    this->player().extaudio_play_local(list, "k/068.ogg", 2);
    ASSERT_TRUE(this->until([&] { return this->index() == 1 && this->length() > 1; }));

    ASSERT_TRUE(play_the_hole());
    this->player().extaudio_seek(12);
    this->end();  // returns at once
}

}  // namespace
}  // namespace rafilon
