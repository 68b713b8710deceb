// The reading screen driven frame by frame, with a surah opened as a tap on
// the list opens it and a player that reports a five-minute track playing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_object.h"
#include "audio/playback.h"
#include "catalogue/surah_lines.h"
#include "screens/drag_scroll.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

struct ReadingScreen {
    explicit ReadingScreen(double sura_index = 0) {
        main.create();
        t.g.ADMOB_Initialized = 1;
        t.audio.length = 300;
        t.audio.position = 0;
        t.audio.playing = 1;
        open(sura_index);
    }
    void open(double sura_index) {
        App& app = t.app;
        app.selected_sura_ii = sura_index;
        slide_ini(app);
        app.PausePlay = 0;
        app.str = update_sura_string(app, sura_index);
        e_play(app, e_get_current_reader(app));
        t.audio.current_index = sura_index;
        app.state = Screen::show;
    }
    // One frame with the finger resting away from every control.
    void frame() { run(700, 1270, false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // One frame in which the finger is lifted at (x, y).
    void release_at(float x, float y) { run(x, y, true); }
    // Draws one frame without a step, so a content offset set by hand holds.
    void draw_only() {
        t.gfx.clear();
        main.draw(t.finger);
    }
    void open_menu() {
        release_at(80, 80);
        frames(16);
    }
    void run(float x, float y, bool released) {
        t.finger_at(x, y, false, false, released);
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
        const TextArray& lines = t.app._duaa_array;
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
    Text heading() const {
        return t.g.audio_reader_names.at(static_cast<std::size_t>(t.app.selected_sura_ii)) +
               U" - " + t.app.name_of_app_title;
    }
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
