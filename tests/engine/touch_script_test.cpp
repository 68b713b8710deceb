// The touch script of headless runs and the finger it drives frame by frame.
#include <gtest/gtest.h>

#include <limits>

#include <sstream>

#include "platform/simulated/touch_script.h"

namespace rafilon {
namespace {

using Kind = FingerEvent::Kind;

// The parser writes its message through the reference, so a caller can both print it when a good
// script is refused and search it when a bad one is.
std::optional<TouchScript> parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return parse_touch_script(in, error);
}

TEST(TouchScript, ReadsEventsByFrameInFileOrderWithCommentsAndBlankLines) {
    std::string error;
    // The text mixes forms that must all be accepted: a comment line, an empty line, a comment
    // after an event, a carriage return before the newline, leading spaces, an exponent and
    // numbers beyond the range of a float.
    const std::optional<TouchScript> script = parse(
        "# a drag, then a tap\n"
        "\n"
        "3 down 100 200   # press\n"
        "3 move 100.5 250\n"
        "4 up\r\n"
        "  10 tap 190 316\n"
        "11 down -5 1e3\n"
        "12 move 1e50 -1e50\n",
        error);
    ASSERT_TRUE(script) << error;
    const std::vector<FingerEvent>& three = script->events_at(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].kind, Kind::down);
    EXPECT_EQ(*three[0].x, 100);
    EXPECT_EQ(*three[0].raw_y, 200);  // the headless display is the canvas at scale 1
    EXPECT_EQ(three[1].kind, Kind::move);
    EXPECT_EQ(*three[1].y, 250);
    ASSERT_EQ(script->events_at(4).size(), 1u);
    EXPECT_FALSE(script->events_at(4)[0].x);  // lifted where it is
    // The tap: down in its frame, up at the same point in the next, before the
    // later line's event of that frame.
    ASSERT_EQ(script->events_at(10).size(), 1u);
    EXPECT_EQ(script->events_at(10)[0].kind, Kind::down);
    const std::vector<FingerEvent>& eleven = script->events_at(11);
    ASSERT_EQ(eleven.size(), 2u);
    EXPECT_EQ(eleven[0].kind, Kind::up);
    EXPECT_EQ(*eleven[0].x, 190);
    EXPECT_EQ(*eleven[0].y, 316);
    EXPECT_EQ(*eleven[1].y, 1000);
    EXPECT_EQ(*eleven[1].x, 0) << "a position off the display is taken at its edge";
    // 1e50 is larger than any finite float (about 3.4e38), yet the line is no error: x ends at the
    // right edge, 720, and -1e50 at the top edge, 0. The raw y is limited in the same way.
    const FingerEvent& far = script->events_at(12)[0];
    EXPECT_EQ(*far.x, 720);
    EXPECT_EQ(*far.y, 0);
    EXPECT_EQ(*far.raw_y, 0);
    // A frame that no line names gives an empty list, so a run can ask for each frame in turn.
    EXPECT_TRUE(script->events_at(5).empty());
}

TEST(TouchScript, AMalformedLineIsNamedByItsNumberAndText) {
    // The frame must be a plain whole number in range: a sign, a fraction or eleven nines are
    // refused. Each event takes an exact count of numbers, none for up and two for down, move and
    // tap, and these must be finite decimals, which rules out nan, inf and 0x10.
    const char* bad_lines[] = {
        "5 press 1 2", "5 down 1",     "5 down 1 2 3",  "5 up 1 2",       "-1 down 1 2",
        "x down 1 2",  "5.5 down 1 2", "5 down a 2",    "5 move 1 nan",   "5 tap 1 inf",
        "5",           "+5 down 1 2",  "5 down 0x10 2", "99999999999 up",
    };
    for (const char* line : bad_lines) {
        std::string error;
        // A good event and a comment line come first, so the bad line is the third. This shows
        // that comment lines are counted, and that one bad line refuses the whole script even
        // after a valid event.
        EXPECT_FALSE(parse(std::string("0 down 1 1\n# fine\n") + line + "\n", error)) << line;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
        EXPECT_NE(error.find(line), std::string::npos) << error;
    }
}

TEST(FingerTracker, PressedHeldAndReleasedFollowTheEventsOfEachFrame) {
    FingerTracker touch;
    const FingerEvent down{Kind::down, 10.0f, 20.0f, 20.0f};
    const FingerEvent move{Kind::move, 15.0f, 40.0f, 40.0f};
    // An up without a position releases the finger at its last place, so the up after the move to
    // 15, 40 is expected there.
    const FingerEvent up{Kind::up, {}, {}, {}};
    struct Frame {
        std::vector<FingerEvent> events;
        bool pressed, held, released;
        float x, y;
    };
    // All rows go through one tracker, so each starts from the state that the row before it left.
    // Moving or inserting a row changes what the later ones should expect.
    const Frame frames[] = {
        {{move}, false, false, false, 15, 40},  // hovering moves the place only
        {{down}, true, true, false, 10, 20},
        {{}, false, true, false, 10, 20},
        {{move}, false, true, false, 15, 40},
        {{up}, false, false, true, 15, 40},  // lifted where it is
        {{}, false, false, false, 15, 40},
        {{down, up}, true, true, true, 10, 20},  // a click within one frame
        {{}, false, false, false, 10, 20},
        {{down, up, down}, true, true, true, 10, 20},
        {{}, false, true, false, 10, 20},      // still down from the frame before
        {{down}, false, true, false, 10, 20},  // a second down is no new press
    };
    int number = 0;
    for (const Frame& f : frames) {
        // Rows without events must be fed too: pressed and released last for one frame, and it is
        // the next call that clears them, while held stays until an up.
        const Finger& finger = touch.next_frame(f.events);
        EXPECT_EQ(finger.pressed, f.pressed) << "frame " << number;
        EXPECT_EQ(finger.held, f.held) << "frame " << number;
        EXPECT_EQ(finger.released, f.released) << "frame " << number;
        EXPECT_EQ(finger.x, f.x) << "frame " << number;
        EXPECT_EQ(finger.y, f.y) << "frame " << number;
        ++number;
    }
}

TEST(FingerTracker, KeepsTheFingerOnTheCanvasAndAtANumber) {
    FingerTracker tracker;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    tracker.next_frame({FingerEvent{Kind::down, 100.f, 200.f, 200.f}});
    // A single coordinate that is not finite voids the whole position. Here x is a usable 5000,
    // which alone would be limited to 720, but it stays at 100 because y and raw y are no numbers
    // to move to.
    const Finger& odd = tracker.next_frame({FingerEvent{Kind::move, 5000.f, -inf, nan}});
    EXPECT_EQ(odd.x, 100) << "no position: the finger stays where it was";
    EXPECT_EQ(odd.y, 200);
    EXPECT_EQ(odd.raw_y, 200);
    const Finger& off = tracker.next_frame({FingerEvent{Kind::move, 5000.f, -50.f, 300.f}});
    EXPECT_EQ(off.x, 720);
    EXPECT_EQ(off.y, 0);
}

}  // namespace
}  // namespace rafilon
