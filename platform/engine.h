// The engine's frame loop over its two objects: the launch screen's object runs
// until it is done, then the main screen's. Each object gets its create call
// once, a step call then a draw call every frame, and the game-end call at the
// end. Asynchronous events from the ad network wait in a queue and are handed,
// one at a time, to the current object between frames. The engine never waits
// for real time: a windowed run paces its calls to 60 frames a second.
#pragma once

#include <deque>

#include "platform/async_event.h"
#include "platform/engine_object.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/touch.h"

namespace rafilon {

class Engine {
  public:
    Engine(Platform& platform, EngineObject& launch, EngineObject& main);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The launch screen's create call.
    void start();
    // One frame into a cleared draw list: the events queued so far, then the touch INPUT (the
    // finger the step and draw calls get), the step call, the simulated extensions' frame, the draw
    // call and the ads drawn over it. KEYS go to the object before its step call. After the frame
    // in which the launch screen is done, the main screen is created.
    void run_frame(const Finger& input, const KeyPresses& keys = {});
    // The game-end call of the object that is up.
    void end();

    bool on_main_screen() const { return current_ == &main_; }
    // Frames run so far on the launch screen and on the main screen.
    int launch_frames() const { return launch_frames_; }
    int main_frames() const { return main_frames_; }
    std::size_t queued_events() const { return queue_.size(); }

  private:
    void deliver_events();
    void take_input(const Finger& input);
    void stamp_log();

    Platform& p_;
    Finger finger_;  // the finger the objects see: the input, less what an ad takes
    EngineObject& launch_;
    EngineObject& main_;
    EngineObject* current_;
    std::deque<AsyncEvent> queue_;
    bool finger_on_ad_ = false;  // a finger held while an ad covered the screen
    int launch_frames_ = 0;
    int main_frames_ = 0;
};

}  // namespace rafilon
