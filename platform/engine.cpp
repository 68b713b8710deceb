#include "platform/engine.h"

#include <utility>

namespace rafilon {

Engine::Engine(Platform& platform, EngineObject& launch, EngineObject& main)
    : p_(platform), launch_(launch), main_(main), current_(&launch) {
    p_.ads.set_event_sink([this](AsyncEvent event) { queue_.push_back(std::move(event)); });
}

Engine::~Engine() {
    p_.ads.set_event_sink({});
}

void Engine::stamp_log() {
    // Calls between frames carry the number of the frame that comes next.
    p_.log.set_frame(on_main_screen() ? main_frames_ : -1);
}

void Engine::start() {
    stamp_log();
    launch_.create();
}

// Only the events queued before this pause between frames are delivered now;
// those that their handling raises wait for the next pause.
void Engine::deliver_events() {
    for (std::size_t waiting = queue_.size(); waiting > 0 && !queue_.empty(); --waiting) {
        const AsyncEvent event = std::move(queue_.front());
        queue_.pop_front();
        current_->async_event(event);
    }
}

// While a full-screen ad or form covers the screen the app sees its finger
// keep its place with nothing pressed, held or released. A finger held while
// covered stays the ad's until it is lifted, even if the ad closes first, so
// that the app never sees the end of a touch it did not see begin.
void Engine::take_input(const Finger& input) {
    finger_ = input;
    const bool covered = p_.ads.take_touch(input);
    if (covered || finger_on_ad_) {
        finger_.pressed = finger_.held = finger_.released = false;
    }
    finger_on_ad_ = (covered || finger_on_ad_) && input.held;
}

void Engine::run_frame(const Finger& input, const KeyPresses& keys) {
    p_.gfx.clear();  // the draw list holds this frame's commands only
    stamp_log();
    deliver_events();
    take_input(input);
    if (!keys.empty() && !p_.ads.covers_screen()) {
        current_->key_presses(keys);
    }
    current_->step(finger_);
    p_.ads.advance_frame();
    p_.audio.advance_frame();
    current_->draw(finger_);
    p_.ads.draw(p_.gfx);

    if (on_main_screen()) {
        ++main_frames_;
        return;
    }
    ++launch_frames_;
    if (launch_.done()) {
        current_ = &main_;
        stamp_log();
        main_.create();
    }
}

void Engine::end() {
    stamp_log();
    current_->game_end();
}

}  // namespace rafilon
