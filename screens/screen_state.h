// The screen states of the main screen.
#pragma once

#include <optional>
#include <string>

namespace rafilon {

enum class Screen { list, show, about, select_reader, setting, tasbeeh };

const char* screen_name(Screen screen);
std::optional<Screen> screen_from_name(const std::string& name);

}  // namespace rafilon
