// The engine's frame order, seen through objects that write down every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine.h"
#include "program/frame.h"
#include "tests/engine/engine_fixture.h"

namespace rafilon {
namespace {

using Trace = std::vector<std::string>;

// An engine object that writes each call it gets into a trace shared with the other objects, so
// that their order can be compared as one list. A test steers it through the optional hooks and
// through done_after. Each call is written down before its hook runs, so whatever the hook sets
// off comes later in the trace.
class TracedObject : public EngineObject {
  public:
    TracedObject(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}

    void create() override {
        trace_.push_back(name_ + ".create");
        if (on_create) {
            on_create();
        }
    }
    void key_presses(const KeyPresses& keys) override {
        // Writes down how many keys came, not which ones.
        trace_.push_back(name_ + ".keys " + std::to_string(keys.size()));
    }
    void step(const Finger& finger) override {
        trace_.push_back(name_ + ".step");
        ++steps;
        fingers.push_back(finger);
        if (on_step) {
            on_step();
        }
    }
    void draw(const Finger&) override {
        trace_.push_back(name_ + ".draw");
        if (on_draw) {
            on_draw();
        }
    }
    void game_end() override { trace_.push_back(name_ + ".game_end"); }
    void async_event(const AsyncEvent& event) override {
        // An event without a type is still recorded, as "(none)".
        trace_.push_back(name_ + ".event " + event.type.value_or("(none)"));
        if (on_event) {
            on_event(event);
        }
    }
    // A negative done_after means the object is never done. With 2, it is done once its second
    // step has run.
    bool done() const override { return done_after >= 0 && steps >= done_after; }

    int done_after = -1;
    int steps = 0;
    std::vector<Finger> fingers;  // the finger of each step call
    std::function<void()> on_create, on_step, on_draw;
    std::function<void(const AsyncEvent&)> on_event;

  private:
    std::string name_;
    // Held by reference, so the trace must outlive the object.
    Trace& trace_;
};

// The order of the members matters, as they are built from top to bottom: the trace must exist
// before the two objects that refer to it, and the devices and both objects before the engine.
struct FrameOrder : ::testing::Test {
    testing::TestDevices t;
    Trace trace;
    TracedObject launch{"launch", trace};
    TracedObject main{"main", trace};
    Engine engine{t.platform, launch, main};
    FingerTracker touch;

    // The events go into the first of the frames; the others get an empty list, so one touch isn't
    // repeated.
    void frames(int count, const std::vector<FingerEvent>& events = {}) {
        for (int i = 0; i < count; ++i) {
            engine.run_frame(touch.next_frame(i == 0 ? events : std::vector<FingerEvent>{}));
        }
    }
};

TEST_F(FrameOrder, EachObjectIsCreatedOnceAndEveryFrameStepsBeforeItDraws) {
    // The launch object is done after its second step but still draws in that frame. Of the five
    // frames, two therefore go to it and three to the main object, and the end of the run reaches
    // the main object alone.
    launch.done_after = 2;
    engine.start();
    frames(5);
    engine.end();
    const Trace expected = {"launch.create", "launch.step", "launch.draw", "launch.step",
                            "launch.draw",   "main.create", "main.step",   "main.draw",
                            "main.step",     "main.draw",   "main.step",   "main.draw",
                            "main.game_end"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(engine.launch_frames(), 2);
    EXPECT_EQ(engine.main_frames(), 3);
}

// A target that writes down when the frame asks it for input, draws over the
// app and presents.
class TracedTarget : public FrameTarget {
  public:
    explicit TracedTarget(Trace& trace) : trace_(trace) {}
    const Finger& take_input() override {
        trace_.push_back("input");
        return finger;
    }
    void draw_over() override { trace_.push_back("draw_over"); }
    void present() override { trace_.push_back("present"); }
    Finger finger;

  private:
    Trace& trace_;
};

TEST_F(FrameOrder, AFrameOfARunTakesInputThenStepsDrawsDrawsOverAndPresentsWhenShown) {
    TracedTarget target(trace);
    // A place and a press that a default finger wouldn't show, so the step call can be seen to get
    // this very finger.
    target.finger.x = 123;
    target.finger.pressed = target.finger.held = true;
    engine.start();
    run_frame(engine, target);
    // A frame that isn't shown still takes input, steps, draws and draws over; it leaves out the
    // present call.
    run_frame(engine, target, Shown::no);
    const Trace expected = {"launch.create", "input", "launch.step", "launch.draw", "draw_over",
                            "present",       "input", "launch.step", "launch.draw", "draw_over"};
    EXPECT_EQ(trace, expected);
    ASSERT_EQ(launch.fingers.size(), 2u);
    EXPECT_EQ(launch.fingers[0].x, 123);  // the target's finger is the one the step call gets
    EXPECT_TRUE(launch.fingers[0].pressed);
}

TEST_F(FrameOrder, EventsWaitForThePauseBetweenFramesAndGoToTheObjectThatIsUp) {
    // The launch object is done after one step, so the two events it raises in that frame are
    // handed out when the main object is already up. They reach the main object after its create
    // call and before its first step, in the order they were raised.
    launch.done_after = 1;
    launch.on_step = [&] { t.ads.send("from_launch_step"); };
    launch.on_draw = [&] { t.ads.send("from_launch_draw"); };
    // An event raised while an event is handled waits for the next pause.
    main.on_event = [&](const AsyncEvent& event) {
        if (event.type == "from_launch_step") {
            t.ads.send("raised_by_handler");
        }
    };
    engine.start();
    frames(3);
    const Trace expected = {"launch.create",
                            "launch.step",
                            "launch.draw",
                            "main.create",
                            "main.event from_launch_step",
                            "main.event from_launch_draw",
                            "main.step",
                            "main.draw",
                            "main.event raised_by_handler",
                            "main.step",
                            "main.draw"};
    EXPECT_EQ(trace, expected);
    // The event raised by the handler was delivered in the third frame, so nothing is left
    // waiting.
    EXPECT_EQ(engine.queued_events(), 0u);
}

TEST_F(FrameOrder, EventsRaisedAtCreationArriveBeforeTheFirstStep) {
    // The simulated network reports its initialisation at once.
    launch.on_create = [&] { t.ads.ad_init(); };
    engine.start();
    frames(1);
    // Guards the two reads below, which need at least three entries.
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[1], std::string("launch.event ") + ad_event::initialized);
    EXPECT_EQ(trace[2], "launch.step");
}

TEST_F(FrameOrder, TheCallLogCarriesMinusOneOnTheLaunchScreenThenTheMainFrame) {
    std::vector<int> stamps;
    // The first two stamps come from the launch steps and the next three from the main steps,
    // giving -1, -1, 0, 1, 2.
    launch.done_after = 2;
    launch.on_step = [&] { stamps.push_back(t.log.frame()); };
    main.on_step = [&] { stamps.push_back(t.log.frame()); };
    engine.start();
    frames(2);
    EXPECT_EQ(t.log.frame(), 0);  // the main screen's create call belongs to its frame 0
    frames(3);
    engine.end();
    EXPECT_EQ(stamps, (std::vector<int>{-1, -1, 0, 1, 2}));
    // After main frames 0, 1 and 2 the log already stands at 3, so calls made at the end of the
    // run carry the next frame's number.
    EXPECT_EQ(t.log.frame(), 3);
}

// A touch that begins while the form is up is the form's until it is lifted,
// even when the form goes first; the next touch is the app's again.
TEST(EngineKeys, KeysReachTheObjectBeforeItsStepAndNoneWhileAnAdCoversTheScreen) {
    // The consent scenario gives the test a form that can cover the screen.
    testing::TestDevices t(AdScenario::consent);
    Trace trace;
    TracedObject launch{"launch", trace}, main{"main", trace};
    Engine engine{t.platform, launch, main};
    engine.start();
    engine.run_frame(Finger{}, {Key::tab, Key::enter});
    // A frame without keys makes no keys call at all, which is why the second launch.step in the
    // expected trace has none before it.
    engine.run_frame(Finger{});
    // Put up between two frames, so the back key of the next frame arrives while the form covers
    // the screen.
    t.ads.ad_consent_form_show();
    engine.run_frame(Finger{}, {Key::back});
    const Trace expected = {"launch.create", "launch.keys 2", "launch.step",
                            "launch.draw",   "launch.step",   "launch.draw"};
    // Compares the first two frames alone, six entries, since showing the form may add event
    // entries after them.
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 6), expected);
    // The back key would have been recorded as a call with one key, so a count of zero shows that
    // it was held back.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "launch.keys 1"), 0);
}

// Tries a touch that outlasts the form and one that is lifted while the form is up. In both cases
// the launch object must see no press, hold or release from it, and must get the next touch in
// full.
TEST(ConsentFormTouch, TheFormTakesTheTouchesThatBeginWhileItIsUp) {
    using Kind = FingerEvent::Kind;
    const int answer = SimulatedAdNetwork::form_answer_frames;
    struct Case {
        const char* name;
        float x, y;     // where the finger goes down in the form's first frame
        int lifted_at;  // the frame it is lifted in
    };
    const Case cases[] = {
        {"held until the form answers by itself", 360, 300, answer + 2},
        {"lifted on the form's button", 360, 810, 2},
    };
    for (const Case& c : cases) {
        testing::TestDevices t(AdScenario::consent);
        Trace trace;
        TracedObject launch{"launch", trace}, main{"main", trace};
        Engine engine{t.platform, launch, main};
        FingerTracker touch;
        engine.start();
        t.ads.ad_consent_form_show();
        engine.run_frame(touch.next_frame({testing::touch_at(Kind::down, c.x, c.y)}));
        EXPECT_EQ(launch.fingers.back().x, c.x)
            << c.name;  // hidden from the app, but the place is kept
        // The finger went down in frame 1, so this loop fills the frames up to the lift. When the
        // lift is in frame 2, it doesn't run at all.
        for (int frame = 2; frame < c.lifted_at; ++frame) {
            engine.run_frame(touch.next_frame({}));
        }
        engine.run_frame(touch.next_frame({FingerEvent{Kind::up, {}, {}, {}}}));
        // Looks back over each step call so far, including the one in the frame of the lift, so a
        // release that slipped through would be caught too.
        for (const Finger& finger : launch.fingers) {
            EXPECT_FALSE(finger.pressed || finger.held || finger.released) << c.name;
        }
        // A new touch after the lift belongs to the app again, and its press and hold must arrive
        // in the same frame.
        engine.run_frame(touch.next_frame({testing::touch_at(Kind::down, 100, 100)}));
        EXPECT_TRUE(launch.fingers.back().pressed && launch.fingers.back().held) << c.name;
        // Counting the entries shows that the form was announced once and not again in a later
        // frame.
        const auto shown = std::count(trace.begin(), trace.end(),
                                      std::string("launch.event ") + ad_event::consent_form_shown);
        EXPECT_EQ(shown, 1) << c.name;
    }
}

}  // namespace
}  // namespace rafilon
