// A headless platform for engine tests: recording graphics, ini files in a
// fresh folder, a recording OS, a scripted player and the simulated ad network
// of a chosen scenario, into which a test can also put events of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/finger_events.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/null_streams.h"
#include "tests/support/scripted_player.h"
#include "tests/support/temp_folder.h"

namespace rafilon::testing {

class TestAdNetwork : public SimulatedAdNetwork {
  public:
    using SimulatedAdNetwork::SimulatedAdNetwork;
    void send(const char* type) { emit(AsyncEvent{std::string(type)}); }
    void send_without_type() { emit(AsyncEvent{}); }
};

struct EnginePlatform {
    explicit EnginePlatform(AdScenario scenario = AdScenario::test, bool online = true)
        : ads(scenario) {
        os.online = online;
        ini.set_log(&log);
        os.set_log(&log);
        audio.set_log(&log);
        share.set_log(&log);
        ads.set_log(&log);
    }
    std::size_t count(const std::string& call) const {
        std::size_t n = 0;
        for (const auto& entry : log.entries()) {
            n += entry["call"] == call ? 1 : 0;
        }
        return n;
    }

    TempFolder data;
    CallLog log;
    RecordingGraphics gfx;
    Finger finger;
    IniFileStore ini{data.path()};
    RecordingOs os;
    ScriptedPlayer audio;
    NullStreams streams;
    RecordingShare share;
    TestAdNetwork ads;
    NullKeyboard keyboard;
    Platform platform{gfx, finger, ini, os, audio, streams, share, ads, keyboard, log};
};

// The real app over that platform, driven frame by frame.
struct EngineRun : EnginePlatform {
    using EnginePlatform::EnginePlatform;

    // One frame with these finger events; the graphics keep only its commands.
    void frame(const std::vector<FingerEvent>& events = {}) {
        gfx.clear();
        app.engine.run_frame(touch.next_frame(events));
    }
    // Starts the run and runs the launch screen until its gate opens, at most LIMIT frames.
    bool open_gate(int limit = launch_frame_limit) {
        app.engine.start();
        while (!app.engine.on_main_screen() && app.engine.launch_frames() < limit) {
            frame();
        }
        return app.engine.on_main_screen();
    }
    bool drew_sprite(const std::string& sprite) const {
        for (const DrawCommand& command : gfx.commands()) {
            if (command.kind == DrawCommand::Kind::sprite && command.sprite == sprite) {
                return true;
            }
        }
        return false;
    }

    Globals& g() { return app.globals; }

    EngineApp app{platform, finger};
    FingerTracker touch;
};

inline FingerEvent touch_at(FingerEvent::Kind kind, float x, float y) {
    return FingerEvent{kind, x, y, y};
}

}  // namespace rafilon::testing
