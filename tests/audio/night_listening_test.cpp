// The sleep timer and the recitation's speed: the menu's two step controls,
// over the frame-clock player and the placeholder recitations.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/main_object.h"
#include "audio/recitation_speed.h"
#include "audio/sleep_timer.h"
#include "platform/simulated/simulated_player.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/screens/control_lookup.h"

namespace rafilon {
namespace {

constexpr int frames_per_second = 60;
// 3600 frames, so a timer of fifteen minutes starts at 54000.
constexpr int frames_per_minute = 60 * frames_per_second;
const std::string sleep_label = "مؤقت النوم";
const std::string speed_label = "سرعة التلاوة";
const std::string pause_label = "ايقاف مؤقت / استئناف";

// The frame-clock player, which also keeps the volume it was last set to.
class HeardPlayer : public SimulatedPlayer {
  public:
    using SimulatedPlayer::SimulatedPlayer;
    // Starts at full volume, so 1 also means that the app has not touched it.
    double volume = 1;

  protected:
    void set_volume(double volume_to) override { volume = volume_to; }
};

// The app over the test devices and the frame-clock player, frames run in the
// engine's order.
struct NightRun {
    explicit NightRun(std::optional<double> track_seconds) : player(placeholder(), track_seconds) {
        player.set_log(&d.log);
        main.create();
        app.ad_layer.ADMOB_Initialized = true;
    }
    static std::string placeholder() { return testing::placeholder_audio_dir(); }

    void open(int sura_index) {
        open_sura(app, sura_index);
        app.nav.apply_request();
        frame();
    }
    // The player advances between step and draw, so a pause or resume made in step already holds
    // for this frame's playback, and draw sees the position after it.
    void run(float x, float y, bool pressed, bool released) {
        d.finger_at(x, y, pressed, pressed, released);
        main.step(d.finger);
        player.advance_frame();
        d.gfx.clear();
        main.draw(d.finger);
    }
    void frame() { run(700, 1270, false, false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // A press frame and a release frame at the control's centre, so a tap moves the player on by
    // two frames. A label that is not found does nothing here; it shows up when the caller checks
    // the state.
    void tap(const std::string& label) {
        if (const auto point = testing::centre_of(app, label)) {
            run(point->x, point->y, true, false);
            run(point->x, point->y, false, true);
        }
    }
    // The menu gets 16 frames after the tap before anything in it is touched. Opening it costs 18
    // frames in all, and the player's clock runs on through them.
    void open_menu() {
        run(80, 80, true, false);
        run(80, 80, false, true);
        frames(16);
    }
    // Opens the menu, taps the control LABEL TIMES times, closes the menu.
    void choose(const std::string& label, int times) {
        open_menu();
        for (int i = 0; i < times; ++i) {
            tap(label);
        }
        run(600, 900, true, false);
        run(600, 900, false, true);
    }
    bool playing() { return player.extaudio_get_isplaying() == 1; }
    double position() { return player.extaudio_get_currentposition().value_or(-1); }

    // The order of these members matters: the platform is made from the devices and the player,
    // the app from the platform and the main object from the app, and members are constructed in
    // the order they are declared.
    testing::TestDevices d;
    HeardPlayer player;
    Platform platform{d.gfx, d.ini, d.os, player, d.share, d.ads, d.timer, d.log};
    App app{platform};
    MainObject main{app};
};

TEST(SleepTimer, EachTapStepsTheChoiceAndTheMenuStaysOpen) {
    NightRun r(600.0);
    r.open(0);
    r.open_menu();
    // Once round the cycle and one step into the next: end of surah (-1), 15, 30 and 60 minutes,
    // off (0), then -1 again.
    for (int expected : {-1, 15, 30, 60, 0, -1}) {
        r.tap(sleep_label);
        EXPECT_EQ(r.app.sleep.sleep_timer, expected);
        EXPECT_TRUE(r.app.reading.menu.slidemenu) << expected;
        ASSERT_NE(testing::control_labelled(r.app, sleep_label), nullptr) << expected;
    }
    EXPECT_EQ(r.d.count("extaudio_pause"), 0u);
}

TEST(SleepTimer, ShowsTheChoiceOrTheTimeLeft) {
    struct Case {
        int choice, frames_left;
        const char* shown;
    };
    // The seconds are rounded up: 52320 frames are exactly 14:32, and a single frame left still
    // shows 00:01. Off and end of surah show words instead of a time.
    for (const Case& c : {Case{0, 0, "مؤقت النوم إيقاف"}, Case{-1, 0, "مؤقت النوم نهاية السورة"},
                          Case{15, 15 * frames_per_minute, "مؤقت النوم ١٥:٠٠"},
                          Case{15, (14 * 60 + 32) * frames_per_second, "مؤقت النوم ١٤:٣٢"},
                          Case{60, 1, "مؤقت النوم ٠٠:٠١"}}) {
        SleepTimer timer;
        timer.sleep_timer = c.choice;
        timer.sleep_frames_left = c.frames_left;
        EXPECT_EQ(sleep_timer_text(timer), c.shown);
    }
}

// Fifteen minutes over tracks of 400 s, which the player moves on through.
TEST(SleepTimer, FadesOutOverTheLastHalfMinuteThenPausesAndTheNextPlayIsFull) {
    NightRun r(400.0);
    r.open(0);
    r.choose(sleep_label, 2);
    ASSERT_EQ(r.app.sleep.sleep_timer, 15);
    // 54000 - 1800 = 52200 frames. The waits below are a few frames short of the round figures
    // because the timer already runs while choose() closes the menu.
    const int fade_start = 15 * frames_per_minute - 30 * frames_per_second;
    r.frames(fade_start - 5);
    EXPECT_EQ(r.player.volume, 1);
    // About 870 seconds have played, which is two tracks of 400 and 70 seconds of the third, index
    // 2.
    EXPECT_EQ(r.app.reading.selected_sura_ii, 2) << "the list went on under the timer";
    // Halfway through the 30 second fade, hence a volume of about 0.5.
    r.frames(15 * frames_per_second);
    EXPECT_NEAR(r.player.volume, 0.5, 0.02);
    r.frames(15 * frames_per_second - 20);
    EXPECT_TRUE(r.playing());
    EXPECT_LE(r.player.volume, 0.02);
    // Fewer than 30 frames were left, so the timer runs out in here: one pause is sent and the
    // choice goes back to off.
    r.frames(30);
    EXPECT_FALSE(r.playing());
    EXPECT_TRUE(r.app.playback.PausePlay);
    EXPECT_EQ(r.d.count("extaudio_pause"), 1u);
    EXPECT_EQ(r.app.sleep.sleep_timer, 0);
    // Well beyond the hundred frames without playback after which the reading screen would close
    // if it were not paused.
    r.frames(300);
    EXPECT_EQ(r.app.nav.state, Screen::show) << "paused, the reading screen stays";

    // Played again from the lock screen, outside the app: at full volume.
    r.player.extaudio_resume();
    // The player was resumed directly and not through the menu, so the app gets one frame to
    // notice it and have the volume at 1.
    r.frame();
    EXPECT_TRUE(r.playing());
    EXPECT_EQ(r.player.volume, 1);
    // Paused again so that the single tap on the pause control below resumes.
    r.player.extaudio_pause();
    r.frame();

    r.open_menu();
    r.tap(pause_label);
    r.frame();
    EXPECT_TRUE(r.playing());
    EXPECT_EQ(r.player.volume, 1);
}

TEST(SleepTimer, PausingByHandPausesTheTimer) {
    NightRun r(1200.0);
    r.open(0);
    r.choose(sleep_label, 2);
    r.frames(600);
    r.open_menu();
    r.tap(pause_label);
    // Read after the pause has taken effect; the 3000 idle frames and the second opening of the
    // menu must not take anything off it.
    const int left = r.app.sleep.sleep_frames_left;
    r.frames(3000);
    EXPECT_EQ(r.app.sleep.sleep_frames_left, left);
    r.open_menu();
    r.tap(pause_label);
    r.frames(600);
    EXPECT_NEAR(r.app.sleep.sleep_frames_left, left - 600, 2) << "only the frames that played";
}

// The end of the surah stops there even with "repeat" set; the fade lasts the
// last 30 s of a long track, what is left of a short one.
TEST(SleepTimer, AtTheEndOfTheSurahStopsThereAfterTheFade) {
    struct Case {
        double track_seconds;
        // The long track fades from 60 to 90, so it is half faded at 75. In the short one the
        // timer is chosen about a third of a second in and the fade fills the rest, which puts the
        // middle near 10.
        double half_faded_at;  // seconds into the track
    };
    for (const Case& c : {Case{20, 10}, Case{90, 75}}) {
        NightRun r(c.track_seconds);
        r.app.settings.repeat_var = true;
        r.open(3);
        r.choose(sleep_label, 1);
        ASSERT_EQ(r.app.sleep.sleep_timer, sleep_at_end_of_surah);
        r.frames(5);
        // The repeat setting alone would send 1; the timer has to override it with 0, or the track
        // would start again at its end.
        EXPECT_EQ(r.d.calls("extaudio_send_proprties").back()["args"][0], 0) << c.track_seconds;
        // Stops one second before the middle of the fade, and the two seconds after it end one
        // second past the middle. For the long track that is 16/30 = 0.53, then 14/30 = 0.47. The
        // test of playing() ends the loop if the track stops early.
        while (r.playing() && r.position() < c.half_faded_at - 1) {
            r.frame();
        }
        EXPECT_GT(r.player.volume, 0.5) << c.track_seconds;
        r.frames(2 * frames_per_second);
        EXPECT_LT(r.player.volume, 0.5) << c.track_seconds;
        EXPECT_GT(r.player.volume, 0.3) << c.track_seconds;
        while (r.playing()) {
            r.frame();
        }
        r.frames(200);
        EXPECT_EQ(r.player.extaudio_get_current_selected_ii(), 3) << c.track_seconds;
        EXPECT_EQ(r.position(), c.track_seconds) << "neither repeated nor went on";
        EXPECT_TRUE(r.app.playback.PausePlay);
        EXPECT_EQ(r.app.sleep.sleep_timer, 0);
        EXPECT_EQ(r.app.nav.state, Screen::show);
        EXPECT_EQ(r.app.playback.sound_playback_proprties, EndOfTrack::repeat)
            << "off again, the settings' mode holds";
    }
}

TEST(RecitationSpeed, StepsThroughItsCycleIsKeptAndStartsAtOneWhenTheFileIsDamaged) {
    NightRun r(600.0);
    r.open(0);
    EXPECT_EQ(r.app.recitation.speed, 1);
    r.open_menu();
    // Five taps lead from 1 back to 1; the two further ones leave 1.25, a value other than the
    // default, for the restart below to find.
    for (double expected : {1.1, 1.25, 0.75, 0.9, 1.0, 1.1, 1.25}) {
        r.tap(speed_label);
        EXPECT_EQ(r.app.recitation.speed, expected);
        EXPECT_TRUE(r.app.reading.menu.slidemenu);
    }
    EXPECT_EQ(r.d.calls("extaudio_set_speed").back()["args"][0], 1.25);

    // A restart over the same data folder.
    HeardPlayer player(NightRun::placeholder(), 30.0);
    // Shares the first run's devices, and with them the stored settings; the player and the app
    // are new, so the speed can come from nowhere but the file.
    Platform platform{r.d.gfx, r.d.ini, r.d.os, player, r.d.share, r.d.ads, r.d.timer, r.d.log};
    App again{platform};
    MainObject(again).create();
    EXPECT_EQ(again.recitation.speed, 1.25);
    EXPECT_EQ(recitation_speed_text(again.recitation), "سرعة التلاوة ١٫٢٥");

    // A number outside the cycle, a word, and a line without a value.
    for (const char* stored : {"v = 1.3\n", "v = fast\n", "v\n"}) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before create() reads it.
        std::ofstream(r.d.data.file("playback.ini")) << "[speed]\n" << stored;
        App damaged{platform};
        MainObject(damaged).create();
        EXPECT_EQ(damaged.recitation.speed, 1) << stored;
    }
}

TEST(RecitationSpeed, TheFrameClockPlayerPlaysAThirtySecondTrackInTwentyFourAtOnePointTwoFive) {
    SimulatedPlayer player(NightRun::placeholder(), 30.0);
    // Set before any track is loaded, and it has to hold for the track started next.
    player.extaudio_set_speed(1.25);
    player.extaudio_play_local(testing::placeholder_play_list(), testing::placeholder_track(0), 0);
    // A frame moves the track on by 1.25 / 60 seconds, so 1440 frames make 30 seconds. After 1439
    // the position is about 29.98 and the track still plays; the next frame ends it. The length
    // stays 30, not 24.
    for (int i = 0; i < 24 * frames_per_second - 1; ++i) {
        player.advance_frame();
    }
    EXPECT_EQ(player.extaudio_get_isplaying(), 1);
    EXPECT_NEAR(*player.extaudio_get_currentposition(), 30, 0.05) << "in the track's own time";
    player.advance_frame();
    EXPECT_EQ(player.extaudio_get_isplaying(), 0);
    EXPECT_EQ(player.extaudio_get_length(), 30);
}

}  // namespace
}  // namespace rafilon
