#include "program/frame_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace rafilon {
namespace {

// Frames run in one second of callbacks every PERIOD_MS, each JITTER_MS late
// or early by turns.
int frames_in_a_second(double period_ms, double jitter_ms, std::vector<int>* each = nullptr) {
    FrameSchedule schedule;
    int frames = 0;
    const int callbacks = static_cast<int>(1000 / period_ms + 0.5);
    for (int i = 0; i < callbacks; ++i) {
        const double at = 5000 + i * period_ms + (i % 2 ? jitter_ms : -jitter_ms);
        const int due = schedule.frames_due(at);
        frames += due;
        if (each) {
            each->push_back(due);
        }
    }
    return frames;
}

TEST(FrameSchedule, SixtyFramesASecondWhateverTheDisplaysRate) {
    const struct {
        double hz;
        double jitter_ms;
    } displays[] = {{60, 0}, {60, 2}, {90, 0}, {120, 0}, {120, 1}, {144, 0.5}, {30, 0}, {50, 1}};
    for (const auto& display : displays) {
        const int frames = frames_in_a_second(1000 / display.hz, display.jitter_ms);
        EXPECT_NEAR(frames, 60, 1) << display.hz << " Hz";
    }
}

TEST(FrameSchedule, AJitteringSixtyHertzDisplayRunsOneFrameAtEachCallback) {
    std::vector<int> each;
    frames_in_a_second(1000.0 / 60, 3, &each);
    EXPECT_EQ(each, std::vector<int>(60, 1));
}

TEST(FrameSchedule, AHundredAndTwentyHertzDisplayRunsAFrameAtEveryOtherCallback) {
    std::vector<int> each;
    frames_in_a_second(1000.0 / 120, 0, &each);
    for (std::size_t i = 1; i < each.size(); ++i) {
        EXPECT_EQ(each[i], i % 2 == 0 ? 1 : 0) << i;
    }
}

TEST(FrameSchedule, AShortStallIsCaughtUpALongOneStartsAfresh) {
    FrameSchedule schedule;
    EXPECT_EQ(schedule.frames_due(0), 1);
    EXPECT_EQ(schedule.frames_due(FrameSchedule::frame_ms * 3), 3);
    // Ten frames late: four now, the rest dropped, then one a frame again.
    const double late = FrameSchedule::frame_ms * 13;
    EXPECT_EQ(schedule.frames_due(late), FrameSchedule::catch_up);
    EXPECT_EQ(schedule.frames_due(late + FrameSchedule::frame_ms), 1);
    // A hidden tab: one frame after two seconds, not a hundred and twenty.
    const double shown = late + 2000;
    EXPECT_EQ(schedule.frames_due(shown), 1);
    EXPECT_EQ(schedule.frames_due(shown + FrameSchedule::frame_ms / 2), 0);
    EXPECT_EQ(schedule.frames_due(shown + FrameSchedule::frame_ms), 1);
}

}  // namespace
}  // namespace rafilon
