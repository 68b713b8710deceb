// The real app on the engine over the test devices, driven frame by frame.
#pragma once

#include <string>
#include <vector>

#include "platform/finger_events.h"
#include "program/engine_app.h"
#include "program/headless_devices.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

inline FingerEvent touch_at(FingerEvent::Kind kind, float x, float y) {
    return FingerEvent{kind, x, y, y};
}

struct EngineRun : TestDevices {
    using TestDevices::TestDevices;

    // One frame with these finger events.
    void frame(const std::vector<FingerEvent>& events = {}) {
        app.engine.run_frame(touch.next_frame(events));
    }
    // Starts the run and runs the launch screen until its gate opens, at most as
    // long as the gate may wait.
    bool open_gate() {
        app.engine.start();
        while (!app.engine.on_main_screen() &&
               app.engine.launch_frames() < AppStart::launch_wait_frames) {
            frame();
        }
        return app.engine.on_main_screen();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    // The finger goes down at (x, y) in one frame and is lifted there in the next.
    void tap(float x, float y) {
        frame({touch_at(FingerEvent::Kind::down, x, y)});
        frame({touch_at(FingerEvent::Kind::up, x, y)});
    }
    // From the list as the gate left it: lets it settle, then opens the first surah.
    void open_first_surah() {
        frames(60);
        tap(190, 316);
    }
    // From the reading screen: the menu, then its back-to-list item, which shows
    // the interstitial (or asks for one) in the frame the finger is lifted.
    void back_to_list() {
        tap(80, 80);
        frames(20);  // the menu slides in
        tap(200, 360);
    }
    bool drew_sprite(const std::string& sprite) const {
        for (const DrawCommand& command : gfx.commands()) {
            if (command.kind == DrawCommand::Kind::sprite && command.sprite == sprite) {
                return true;
            }
        }
        return false;
    }

    EngineApp app{platform};
    FingerTracker touch;
};

}  // namespace rafilon::testing
