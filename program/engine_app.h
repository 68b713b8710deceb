// The app's two engine objects over a platform, and the engine that runs them.
#pragma once

#include "ads/launch_gate.h"
#include "app/main_object.h"
#include "platform/engine.h"

namespace rafilon {

struct EngineApp {
    explicit EngineApp(Platform& platform)
        : app(platform),
          launch(platform, app.ad_layer),
          main(app),
          engine(platform, launch, main) {}

    App app;
    AppStart launch;
    MainObject main;
    Engine engine;
};

}  // namespace rafilon
