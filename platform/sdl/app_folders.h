// Where the app finds its files and keeps its settings.
#pragma once

#include <string>

namespace rafilon {

// The app's art, fonts and recitations: share/rafilon beside the program's bin
// folder (the build tree and an installed app alike), else the build tree's.
std::string find_share_dir();
// The per-user data folder ($XDG_DATA_HOME/rafilon on Linux); empty when the
// system has none.
std::string default_data_dir();

}  // namespace rafilon
