// The platform of a headless run, and the app over it: recording graphics
// measured like the real canvas, ini files in the data folder, a recording OS
// and share, the simulated ad network, and the simulated audio player (or the
// real one), all logging to one call log.
#pragma once

#include <memory>

#include "ads/launch_gate.h"
#include "app/main_object.h"
#include "platform/engine.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/null_keyboard.h"
#include "platform/headless/recording_graphics.h"
#include "platform/headless/recording_os.h"
#include "platform/headless/recording_share.h"
#include "platform/ini_file_store.h"

namespace rafilon {

class Canvas;

struct HeadlessPlatform {
    // CANVAS gives the sprites' sizes and the text measures.
    HeadlessPlatform(const HeadlessOptions& options, const Canvas& canvas);

    CallLog log;
    RecordingGraphics gfx;
    Finger finger;
    IniFileStore ini;
    RecordingOs os;
    std::unique_ptr<ExtAudio> audio;
    std::unique_ptr<EngineAudio> streams;
    RecordingShare share;
    SimulatedAdNetwork ads;
    NullKeyboard keyboard;
    Platform platform;
};

// The two engine objects over a platform, and the engine that runs them.
struct EngineApp {
    EngineApp(Platform& platform, Finger& finger)
        : app(platform, globals),
          launch(platform, globals),
          main(app),
          engine(platform, finger, launch, main) {}

    Globals globals;
    App app;
    AppStart launch;
    MainObject main;
    Engine engine;
};

}  // namespace rafilon
