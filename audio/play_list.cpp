// The play list handed to the background audio extension, and the track to start.
#include <algorithm>

#include "app/app.h"
#include "audio/playback.h"
#include "catalogue/table_index.h"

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
    const auto slot = table_index(app.selected_sura_ii, paths.size());
    return slot ? paths[*slot] : std::string();  // none before a surah is chosen
}

}  // namespace rafilon
