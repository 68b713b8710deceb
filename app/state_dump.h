// The state dump: every field of the app's parts under its own name, in one
// flat JSON object, with what is on screen under "controls".
#pragma once

#include <nlohmann/json.hpp>

#include "app/app.h"

namespace rafilon {

nlohmann::json dump_state(const App& app);
// The dump's "controls": what is on screen, none while a full-screen ad covers it.
nlohmann::json dump_controls(const App& app);

}  // namespace rafilon
