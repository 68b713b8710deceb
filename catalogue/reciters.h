// The reciter table of the state record and the chosen reciter's track list.
#pragma once

#include <string>

#include "platform/types.h"

namespace rafilon {

struct App;

void create_quran_reader(App& app);
void add_quran_reader(App& app, const std::string& folder_key, const Text& name);
// The folder key of a listed reciter; empty for an index outside the table.
std::string get_audio_reader(App& app, double reader_index);
// Rebuilds the track list and the track catalogue; an index outside the
// reciter table leaves both as they are.
void quran_update_audio_array(App& app, double reader_index);
void quran_part_add_sura(App& app, const std::string& folder, const std::string& file,
                         const std::string& title_sprite);

}  // namespace rafilon
