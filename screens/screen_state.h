// The screen states of the main screen, listed once: the enum, the names the
// state dump and the command line use, and the controller's draw branches all
// come from RAFILON_SCREENS.
#pragma once

#include <optional>
#include <string>

#define RAFILON_SCREENS(SCREEN) \
    SCREEN(list) SCREEN(show) SCREEN(about) SCREEN(select_reader) SCREEN(setting) SCREEN(tasbeeh)

namespace rafilon {

#define RAFILON_SCREEN_ENUMERATOR(name) name,
enum class Screen { RAFILON_SCREENS(RAFILON_SCREEN_ENUMERATOR) };
#undef RAFILON_SCREEN_ENUMERATOR

const char* screen_name(Screen screen);
std::optional<Screen> screen_from_name(const std::string& name);

}  // namespace rafilon
