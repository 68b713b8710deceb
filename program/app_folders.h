// Where the app finds its files and keeps its settings.
#pragma once

#include <ostream>
#include <string>

namespace rafilon {

// The app's art, fonts and recitations: share/rafilon beside the program's bin
// folder (the build tree and an installed app alike), else the build tree's.
std::string find_share_dir();
// The per-user data folder ($XDG_DATA_HOME/rafilon on Linux); empty when the
// system has none.
std::string default_data_dir();
// The per-user data folder for these values of XDG_DATA_HOME and HOME (null
// when unset): XDG_DATA_HOME/rafilon when it is absolute, else
// HOME/.local/share/rafilon when HOME is, else empty.
std::string data_dir_from(const char* xdg_data_home, const char* home);
// Makes the data folder if it is missing; false, with a message on ERR, when it
// cannot be made.
bool make_data_dir(const std::string& data_dir, std::ostream& err);

}  // namespace rafilon
