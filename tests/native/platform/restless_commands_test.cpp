#include "platform/sdl/restless_commands.h"

#include <gtest/gtest.h>

#include "platform/sdl/baked_runs.h"

namespace rafilon {
namespace {

DrawCommand sprite(const char* name, double x = 0) {
    DrawCommand c;
    c.sprite = name;
    c.x = x;
    return c;
}

// A frame of a background, a bar whose end moves when told, and the layers above it.
std::vector<DrawCommand> frame_with_bar(double bar_end) {
    return {sprite("back"), sprite("panel"), sprite("bar", bar_end), sprite("icon"),
            sprite("label")};
}

// A command that moves every few frames is left out of the runs around it
// until it has stood still for as long; one that moved once is not.
TEST(RestlessCommands, ACommandThatKeepsMovingIsLeftOutUntilItStaysStill) {
    constexpr int calm_frames = 4;
    RestlessCommands restless(calm_frames);
    std::vector<DrawCommand> previous = frame_with_bar(0);
    double bar_end = 0;
    auto next = [&](bool moved) {
        bar_end += moved ? 1 : 0;
        std::vector<DrawCommand> frame = frame_with_bar(bar_end);
        restless.note(frame, previous);
        const std::vector<CommandRun> runs =
            unchanged_runs(frame, previous, true, 2, restless.restless());
        previous = frame;
        return runs;
    };
    const std::vector<CommandRun> whole{{0, 5}}, around_bar{{0, 2}, {3, 2}};
    EXPECT_EQ(next(true), around_bar);  // moved once: drawn as it is this frame only
    EXPECT_EQ(next(false), whole);
    EXPECT_EQ(next(false), whole);
    EXPECT_EQ(next(true), around_bar);  // moved again soon: restless
    EXPECT_EQ(next(false), around_bar);
    EXPECT_EQ(next(false), around_bar);
    EXPECT_EQ(next(false), around_bar);
    EXPECT_EQ(next(false), whole);  // still for calm_frames
    EXPECT_EQ(next(false), whole);

    restless.forget();
    EXPECT_TRUE(restless.restless().empty());
}

// A command added before others (a line of text scrolled in) changes neither
// whether those after it count as unchanged nor what is known of their past.
TEST(RestlessCommands, CommandsAfterAnAddedOneKeepTheirPlaceAndTheirPast) {
    RestlessCommands restless(4);
    const std::vector<DrawCommand> first = frame_with_bar(0);
    std::vector<DrawCommand> moved = frame_with_bar(1);
    restless.note(moved, first);
    std::vector<DrawCommand> still = moved;
    restless.note(still, moved);
    // A line comes in before the bar as the bar moves again: the bar is restless.
    std::vector<DrawCommand> added = frame_with_bar(2);
    added.insert(added.begin() + 1, sprite("line"));
    restless.note(added, still);
    EXPECT_EQ(restless.restless(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(earlier_place(added, still, 4), 3u);                // "icon", found from the end
    EXPECT_EQ(earlier_place(added, still, 3), not_drawn_before);  // the bar moved
    EXPECT_EQ(unchanged_runs(added, still, true, 2, restless.restless()),
              (std::vector<CommandRun>{{4, 2}}));
}

}  // namespace
}  // namespace rafilon
