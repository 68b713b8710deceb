// The main screen: the application controller over the app's parts.
#pragma once

#include "app/app.h"
#include "platform/engine_object.h"

namespace rafilon {

class MainObject : public EngineObject {
  public:
    explicit MainObject(App& app) : app_(app) {}
    void create() override;                             // the start-up sequence
    void key_presses(const KeyPresses& keys) override;  // take_keys
    // The media controls' commands, the drag scroll, then the scroll limit.
    void step(const Finger& finger) override;
    // Common set-up, the screen of `state`, the focus ring, then the screen asked
    // for (which starts with no focus), then what plays, to the media controls.
    void draw(const Finger& finger) override;
    void game_end() override;
    void async_event(const AsyncEvent& event) override;

  private:
    App& app_;
};

}  // namespace rafilon
