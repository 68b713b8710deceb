#include "platform/timing/track_timers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "catalogue/verse_ranges.h"
#include "tests/native/timing/recorded_recitations.h"
#include "tests/support/temp_folder.h"
#include "tools/mp3_writer.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;
using State = TrackTiming::State;

// Entry 0 counts the basmala's letters, so two verses take three numbers.
const SurahVerses two_verses{67, {20, 30, 40}};
// Three rows, where the timings.json below yields two: the number of verses returned tells which
// source answered.
const VerseTimes found_times = {{0, 1, 2}, {1, 3, 5}, {2, 6, 9}};

// A stand-in for the decoding that counts its calls and answers what it is told.
struct CountingAligner {
    std::atomic<int> calls{0};
    TrackAlignment::Result result = TrackAlignment::Result::timed;
    // The function returned points back at this object, which must therefore outlive the timer
    // using it; result is read at each call, not when the function is made.
    TrackAligner aligner() {
        return [this](const fs::path&, const SurahVerses&, const std::function<bool()>&) {
            ++calls;
            return TrackAlignment{result, found_times, ""};
        };
    }
};

struct Folders {
    testing::TempFolder audio, data;
    Folders() {
        fs::create_directories(audio.file("reader"));
        write_track("some bytes");
    }
    void write_track(const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a timer looks at it.
        std::ofstream(audio.file("reader/067.ogg"), std::ios::binary) << bytes;
    }
};

TEST(TrackTimers, TimeATrackOnceAndKeepTheTimesUntilTheFileChanges) {
    // A result that is not credible is kept too, so a track that cannot be timed is not worked
    // through again on every run.
    for (TrackAlignment::Result result :
         {TrackAlignment::Result::timed, TrackAlignment::Result::not_credible}) {
        const Folders folders;
        CountingAligner counting;
        counting.result = result;
        const State expected = result == TrackAlignment::Result::timed ? State::ready : State::none;
        // Each call builds a new timer, so between calls only the data folder can carry the
        // answer; the second question inside must agree with the first.
        const auto ask = [&] {
            ImmediateVerseTimer timer(folders.audio.path(), folders.data.path(),
                                      counting.aligner());
            const TrackTiming timing = timer.verse_times("reader/067.ogg", two_verses);
            EXPECT_EQ(timer.verse_times("reader/067.ogg", two_verses).state, timing.state);
            return timing;
        };
        const TrackTiming first = ask();
        EXPECT_EQ(first.state, expected);
        EXPECT_EQ(counting.calls, 1);
        EXPECT_TRUE(fs::exists(folders.data.file("verse_times/reader-67.json")));

        const TrackTiming again = ask();  // a later run: from the data folder
        EXPECT_EQ(counting.calls, 1);
        EXPECT_EQ(again.state, expected);
        EXPECT_EQ(again.verses.size(), first.verses.size());

        // 19 bytes in place of 10, so the change shows in the file's size even if its modification
        // time stays the same.
        folders.write_track("other, longer bytes");
        EXPECT_EQ(ask().state, expected);
        EXPECT_EQ(counting.calls, 2);
    }
}

TEST(TrackTimers, TakeTheReciterFoldersTimingsFirstAndIgnoreADamagedOne) {
    const Folders folders;
    CountingAligner counting;
    ImmediateVerseTimer timer(folders.audio.path(), folders.data.path(), counting.aligner());
    // Times here are in milliseconds: 100 becomes a start of 0.1 s. The 68:1 entry belongs to
    // another surah and is dropped, which leaves two verses.
    std::ofstream(folders.audio.file("reader/timings.json"))
        << R"({"67:1":[100,2000],"67:2":[2500,4000],"68:1":[0,1]})";
    const TrackTiming timing = timer.verse_times("reader/067.ogg", two_verses);
    ASSERT_EQ(timing.state, State::ready);
    ASSERT_EQ(timing.verses.size(), 2u);
    EXPECT_DOUBLE_EQ(timing.verses[0].start, 0.1);
    EXPECT_EQ(counting.calls, 0);

    // The JSON breaks off inside an array. The three verses and the first aligner call show that
    // the timer fell back to aligning.
    std::ofstream(folders.audio.file("reader/timings.json")) << R"({"67:1":[100,20)";
    ImmediateVerseTimer fresh(folders.audio.path(), folders.data.path(), counting.aligner());
    EXPECT_EQ(fresh.verse_times("reader/067.ogg", two_verses).verses.size(), 3u);
    EXPECT_EQ(counting.calls, 1);
}

TEST(TrackTimers, KnowNoTimesOfATrackThatIsNotThere) {
    const Folders folders;
    CountingAligner counting;
    ImmediateVerseTimer timer(folders.audio.path(), folders.data.path(), counting.aligner());
    // A missing file, a path climbing out of the audio folder, an absolute path and an empty one
    // all give none without reaching the aligner.
    for (const char* track : {"reader/068.ogg", "../reader/067.ogg", "/etc/passwd", ""}) {
        EXPECT_EQ(timer.verse_times(track, two_verses).state, State::none) << track;
    }
    EXPECT_EQ(counting.calls, 0);
}

// The recording as an Ogg Vorbis file, and as an MP3 file in its place.
TEST(TrackTimers, TimeARecordingItselfInsideTheCall) {
    const SurahVerses surah = surah_verses(10);  // al-Mursalat, 50 short verses
    const testing::Recitation recitation = testing::synthetic_recitation(surah, {});
    for (const bool mp3 : {false, true}) {
        // New folders each time round, or the MP3 pass could be answered from the times kept for
        // the Ogg file.
        testing::TempFolder audio, data;
        fs::create_directories(audio.file("reader"));
        if (mp3) {
            ASSERT_TRUE(write_mp3(audio.file("reader/077.mp3"), recitation.samples,
                                  testing::recitation_rate, {"-V", "6"}));
        } else {
            testing::write_recording(audio.file("reader/077.ogg"), recitation.samples);
        }
        ImmediateVerseTimer timer(audio.path(), data.path());
        // The track keeps its .ogg name in both passes; in the second only 077.mp3 exists and has
        // to be found instead.
        const TrackTiming timing = timer.verse_times("reader/077.ogg", surah);
        ASSERT_EQ(timing.state, State::ready) << mp3;
        ASSERT_EQ(timing.verses.size(), recitation.starts.size()) << mp3;
        // The last verse is compared because an error that adds up along the recording is largest
        // there.
        EXPECT_NEAR(timing.verses.back().start, recitation.starts.back(), 0.25) << mp3;
    }
}

// Asks TIMER until it answers something other than pending.
TrackTiming answer_of(VerseTimer& timer, const std::string& track) {
    // Gives up after at least 20 s and returns pending, so a stuck worker fails the test instead
    // of hanging it.
    for (int i = 0; i < 20000; ++i) {
        const TrackTiming timing = timer.verse_times(track, two_verses);
        if (timing.state != State::pending) {
            return timing;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {State::pending, {}};
}

TEST(BackgroundVerseTimer, AnswersPendingWhileTheWorkerTimesTheTrack) {
    const Folders folders;
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    BackgroundVerseTimer timer(
        folders.audio.path(), folders.data.path(),
        [&](const fs::path&, const SurahVerses&, const std::function<bool()>&) {
            ++calls;
            // Holds the worker here until release is set, so both pending answers below are
            // certain however fast the machine is.
            while (!release) {
                std::this_thread::yield();
            }
            return TrackAlignment{TrackAlignment::Result::timed, found_times, ""};
        });
    // These checks must not return early: with release still false the worker would spin on and
    // the timer's destructor would wait for it.
    EXPECT_EQ(timer.verse_times("reader/067.ogg", two_verses).state, State::pending);
    EXPECT_EQ(timer.verse_times("reader/067.ogg", two_verses).state, State::pending);
    release = true;
    EXPECT_EQ(answer_of(timer, "reader/067.ogg").state, State::ready);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fs::exists(folders.data.file("verse_times/reader-67.json")));
}

TEST(BackgroundVerseTimer, StopsTheTimingUnderWayWhenItGoes) {
    const Folders folders;
    std::atomic<bool> started{false};
    {
        BackgroundVerseTimer timer(
            folders.audio.path(), folders.data.path(),
            [&](const fs::path&, const SurahVerses&, const std::function<bool()>& keep_going) {
                started = true;
                while (keep_going()) {
                    std::this_thread::yield();
                }
                return TrackAlignment{TrackAlignment::Result::stopped, {}, "stopped"};
            });
        EXPECT_EQ(timer.verse_times("reader/067.ogg", two_verses).state, State::pending);
        // Without this wait the timer could go before the aligner was entered, and stopping a
        // running one would not be tested.
        while (!started) {
            std::this_thread::yield();
        }
    }  // the destructor stops the worker and waits for it
    // A stopped alignment leaves no file behind, so it cannot pass for an answer in a later run.
    EXPECT_FALSE(fs::exists(folders.data.file("verse_times/reader-67.json")));
}

}  // namespace
}  // namespace rafilon
