// The play list handed to the background audio extension, and the track to start.
#include <algorithm>

#include "app/app.h"
#include "audio/playback.h"

namespace rafilon {

namespace {

// Characters the extension's list format cannot carry.
bool is_dropped(char c) {
    return c == ' ' || c == '"' || c == '[' || c == ']';
}

}  // namespace

std::string e_export_array_to_android(const std::vector<std::string>& paths) {
    std::string text;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += paths[i];
    }
    text.erase(std::remove_if(text.begin(), text.end(), is_dropped), text.end());
    return text;
}

std::string e_get_current_reader(App& app) {
    const auto& paths = app.g.audio_filename_arr;
    const double i = app.selected_sura_ii;
    if (!(i >= 0 && i < static_cast<double>(paths.size()))) {
        return {};  // no surah chosen yet
    }
    return paths[static_cast<size_t>(i)];
}

}  // namespace rafilon
