#include "catalogue/track_catalogue.h"

#include "app/globals.h"

namespace rafilon {

void e_array_create(Globals& g) {
    g.audio_filename_arr.clear();
    g.audio_reader_names.clear();
}

void e_add_audio_reader(Globals& g, const std::string& path, const Text& title) {
    g.audio_filename_arr.push_back(path);
    g.audio_reader_names.push_back(title);
}

}  // namespace rafilon
