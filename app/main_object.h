// The main screen: the application controller over the state record.
#pragma once

#include "app/app.h"
#include "platform/engine_object.h"

namespace rafilon {

class MainObject : public EngineObject {
  public:
    explicit MainObject(App& app) : app_(app) {}
    void create() override;                    // the start-up sequence
    void step(const Finger& finger) override;  // the drag scroll, then the scroll limit
    void draw(const Finger& finger) override;  // common set-up, then the branch of `state`
    void game_end() override;
    void async_event(const AsyncEvent& event) override;

  private:
    App& app_;
};

// The maker's credit and pages, settings of the build.
extern const char* const maker_name;
extern const char* const maker_apps_page_url;
extern const char* const maker_page_url;

}  // namespace rafilon
