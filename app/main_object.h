// The main screen: the application controller over the app's parts.
#pragma once

#include "app/app.h"
#include "platform/engine_object.h"

namespace rafilon {

class MainObject : public EngineObject {
  public:
    explicit MainObject(App& app) : app_(app) {}
    void create() override;  // the start-up sequence
    void step() override;    // the drag scroll, then the scroll limit
    void draw() override;    // common set-up, the screen of `state`, then the screen asked for
    void game_end() override;
    void async_event(const AsyncEvent& event) override;

  private:
    App& app_;
};

}  // namespace rafilon
