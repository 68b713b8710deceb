// The app from start-up, driven frame by frame by the finger and the keys, as
// the screens' suites drive it.
#pragma once

#include <string>

#include "app/main_object.h"
#include "platform/keys.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

// The app from start-up with the real catalogue, driven frame by frame, and a
// player that reports a five-minute track playing.
struct Screens {
    Screens() {
        main.create();
        t.app.ad_layer.ADMOB_Initialized = true;
        t.audio.length = 300;
        t.audio.position = 0;
        t.audio.playing = 1;
    }
    void run(float x, float y, bool pressed, bool released, const KeyPresses& keys = {}) {
        t.finger_at(x, y, pressed, pressed, released);
        if (!keys.empty()) {
            main.key_presses(keys);
        }
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    // Frames with the finger up, away from every control.
    void idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            run(5, 1275, false, false);
        }
    }
    // One frame with the finger up, away from every control, and these key presses.
    void press(const KeyPresses& keys) { run(5, 1275, false, false, keys); }
    // A tap at the centre of the control labelled LABEL in the last drawn frame.
    void tap(const std::string& label) {
        if (const auto point = centre_of(t.app, label)) {
            run(point->x, point->y, true, false);
            run(point->x, point->y, false, true);
        }
    }
    // The reading screen of al-Mulk, opened by a tap on the settled list.
    void open_reading() {
        idle(200);
        tap("سورة الملك");
        idle(20);
    }

    TestPlatform t;
    MainObject main{t.app};
};

}  // namespace rafilon::testing
