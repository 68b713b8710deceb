// The real app on the engine over the test devices, driven frame by frame.
#pragma once

#include <string>
#include <vector>

#include "platform/finger_events.h"
#include "program/engine_app.h"
#include "program/headless_devices.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

struct EngineRun : TestDevices {
    using TestDevices::TestDevices;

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
