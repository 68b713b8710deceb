/*
 * Gathers the app's state after a frame into one JSON text and passes it to the page's script when
 * that text is new.
 */
#include "program/web/page_layer.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "app/back_navigation.h"
#include "app/state_dump.h"
#include "audio/recitation_speed.h"
#include "audio/sleep_timer.h"

namespace rafilon {

namespace {

// clang-format off
EM_JS(void, layer_update, (const char* json), {
    Module['rafilonLayer'].update(JSON.parse(UTF8ToString(json)));
});
// clang-format on

}  // namespace

void PageLayer::update(const App& app, const Viewport& view) {
    const nlohmann::json shown = {
        {"screen", screen_name(app.nav.state)},
        {"depth", back_depth(app)},
        {"focus", app.focus.focused_control},
        {"length", app.playback.length},
        {"controls", dump_controls(app)},
        // What the menu's step controls show, each beginning with its control's label.
        {"texts", {sleep_timer_text(app.sleep), recitation_speed_text(app.recitation)}},
        {"view", {{"left", view.left}, {"top", view.top}, {"scale", view.scale}}},
    };
    std::string now = shown.dump();
    // Keys are dumped in sorted order, so equal state gives equal text. The first call gets
    // through because last_ starts empty and an object's dump never is.
    if (now != last_) {
        last_ = std::move(now);
        // The script copies the text during the call, so last_ may change afterwards.
        layer_update(last_.c_str());
    }
}

}  // namespace rafilon
