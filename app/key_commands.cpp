/*
 * Applies a frame's key presses in order, before the screen is drawn. Focus moves over the
 * controls left from the last frame, and an activated control is passed on by label for the coming
 * draw to act on.
 */
#include "app/key_commands.h"

#include <algorithm>

#include "app/back_navigation.h"

namespace rafilon {

namespace {

constexpr double seek_step = 5;  // seconds

// An unknown position counts as 0, and the target is kept within the track: with length 60, a
// right press at 58 asks for 63 and gets 60.
void seek_by(App& app, double seconds) {
    const double position = e_get_positions(app.playback, app.p.audio).value_or(0);
    double wanted = std::max(0.0, position + seconds);
    if (app.playback.length > 1) {  // a length is known
        wanted = std::min(wanted, app.playback.length);
    }
    e_set_positions(app.p.audio, wanted);
}

void take_key(App& app, Key key) {
    // Looked up anew for each key, so a Tab earlier in the same frame already counts.
    const Control* focused = focused_control(app.focus, app.ui.controls);
    const bool reading = app.nav.state == Screen::show;
    switch (key) {
        case Key::tab:
        case Key::shift_tab:
            move_focus(app.focus, app.ui.controls, key == Key::tab);
            break;
        case Key::enter:
        case Key::space:
            if (focused != nullptr) {
                app.ui.activated = focused->label;
            } else if (key == Key::space && reading) {
                pause_or_resume(app.playback, app.p.audio, app.ads());
            }
            break;
        case Key::back:
            go_back(app);
            break;
        case Key::left:
        case Key::right:
            if (reading) {
                seek_by(app, key == Key::right ? seek_step : -seek_step);
            }
            break;
    }
}

}  // namespace

void take_keys(App& app, const KeyPresses& keys) {
    for (const Key key : keys) {
        take_key(app, key);
    }
}

}  // namespace rafilon
