/*
 * Turns screen states into names and back through one table expanded from RAFILON_SCREENS, so a
 * screen added to that list works in both directions.
 */
#include "screens/screen_state.h"

#include <utility>

namespace rafilon {

namespace {
#define RAFILON_SCREEN_NAME(name) {Screen::name, #name},
constexpr std::pair<Screen, const char*> screen_names[] = {RAFILON_SCREENS(RAFILON_SCREEN_NAME)};
#undef RAFILON_SCREEN_NAME
}  // namespace

const char* screen_name(Screen screen) {
    for (const auto& [value, name] : screen_names) {
        if (value == screen) {
            return name;
        }
    }
    // Reached only by a value outside the enum, as the table holds every enumerator.
    return "list";
}

std::optional<Screen> screen_from_name(const std::string& name) {
    for (const auto& [value, screen_text] : screen_names) {
        if (name == screen_text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace rafilon
