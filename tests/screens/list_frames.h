// Frames of the main screen driven the way the engine drives them, with a track
// catalogue of eleven surahs filled in by hand.
#pragma once

#include <string>

#include "app/main_object.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

// The centre of surah button I once the list rests at offset 16.
constexpr float button_x(int i) {
    return 190.0f + 350.0f * static_cast<float>(i % 2);
}
constexpr float button_y(int i) {
    return 316.0f + 120.0f * static_cast<float>(i / 2);
}

struct ListFrames {
    ListFrames() {
        main.create();
        TrackList& tracks = t.app.catalogue.tracks;
        tracks.clear();
        for (int i = 0; i < 11; ++i) {
            const std::string path = "reader/0" + std::to_string(67 + i) + ".ogg";
            const Text title = U"title " + Text(1, static_cast<char32_t>(U'a' + i));
            tracks.push_back({i, 0, path, title, title});
        }
    }

    void frame(float x, float y, bool pressed, bool held, bool released) {
        t.finger_at(x, y, pressed, held, released);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    // Frames with no finger down, resting away from every control.
    void idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            frame(5, 1275, false, false, false);
        }
    }
    // Long enough for the list to glide into place (offset 16 to well below 1e-9).
    void settle() { idle(200); }
    void press(float x, float y) { frame(x, y, true, true, false); }
    void move(float x, float y) { frame(x, y, false, true, false); }
    void release(float x, float y) { frame(x, y, false, false, true); }
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
    }
    // A tap at the centre of the control labelled LABEL in the last drawn frame.
    void tap(const std::string& label) {
        if (const auto point = centre_of(t.app, label)) {
            tap(point->x, point->y);
        }
    }

    TestPlatform t;
    MainObject main{t.app};
};

}  // namespace rafilon::testing
