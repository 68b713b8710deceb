// The reading screen driven frame by frame, with a surah opened as a tap on
// the list opens it and a player that reports a five-minute track playing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/main_object.h"
#include "app/surah_session.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

struct ReadingScreen {
    // SEED, when given, seeds the OS's random picks before start-up.
    explicit ReadingScreen(int sura_index = 0, std::optional<std::uint32_t> seed = std::nullopt) {
        if (seed) {
            t.os.seed(*seed);
        }
        main.create();
        t.app.ad_layer.ADMOB_Initialized = true;
        t.audio.length = 300;
        t.audio.position = 0;
        t.audio.playing = 1;
        open(sura_index);
    }
    void open(int sura_index) {
        open_sura(t.app, sura_index);
        t.app.nav.apply_request();
        t.audio.current_index = sura_index;
    }
    // One frame with the finger resting away from every control.
    void frame() { run(700, 1270, false, false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // A tap at (x, y): the finger goes down in one frame and is lifted in the next.
    void release_at(float x, float y) {
        run(x, y, true, false);
        run(x, y, false, true);
    }
    // A tap at the centre of the control labelled LABEL in the last drawn frame.
    void tap(const std::string& label) {
        if (const auto point = centre_of(t.app, label)) {
            release_at(point->x, point->y);
        }
    }
    // Draws one frame without a step, so a content offset set by hand holds.
    void draw_only() {
        t.gfx.clear();
        main.draw(t.finger);
    }
    void open_menu() {
        release_at(80, 80);
        frames(16);
    }
    void run(float x, float y, bool pressed, bool released) {
        t.finger_at(x, y, pressed, pressed, released);
        main.step(t.finger);
        t.gfx.clear();
        main.draw(t.finger);
    }
    // Draw commands of this frame that draw SPRITE.
    std::vector<DrawCommand> sprites(const std::string& sprite) const {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : t.gfx.commands()) {
            if (c.kind == DrawCommand::Kind::sprite && c.sprite == sprite) {
                found.push_back(c);
            }
        }
        return found;
    }
    // The surah's lines drawn in this frame: the texts that are lines of _duaa_array.
    std::vector<DrawCommand> surah_lines() const {
        const TextLines& lines = t.app.catalogue.lines._duaa_array;
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : t.gfx.commands()) {
            if (c.kind == DrawCommand::Kind::text &&
                std::find(lines.begin(), lines.end(), c.text) != lines.end()) {
                found.push_back(c);
            }
        }
        return found;
    }
    // What the header shows for the surah on screen: its title, " - ", the app's name.
    Text heading() const { return surah_heading(t.app); }
    // The draw commands of this frame that draw TEXT.
    std::vector<DrawCommand> texts(const Text& text) const {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : t.gfx.commands()) {
            if (c.kind == DrawCommand::Kind::text && c.text == text) {
                found.push_back(c);
            }
        }
        return found;
    }

    TestPlatform t;
    MainObject main{t.app};
};

}  // namespace rafilon::testing
