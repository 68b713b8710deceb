#include "screens/screen_state.h"

#include <array>
#include <utility>

namespace rafilon {

namespace {
constexpr std::array<std::pair<Screen, const char*>, 6> screen_names = {{
    {Screen::list, "list"},
    {Screen::show, "show"},
    {Screen::about, "about"},
    {Screen::select_reader, "select_reader"},
    {Screen::setting, "setting"},
    {Screen::tasbeeh, "tasbeeh"},
}};
}  // namespace

const char* screen_name(Screen screen) {
    for (const auto& [value, name] : screen_names) {
        if (value == screen) {
            return name;
        }
    }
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
