// The reciter table and the chosen reciter's track list.
#pragma once

#include <string>

#include "catalogue/catalogue.h"

namespace rafilon {

void create_quran_reader(Catalogue& catalogue);
void add_quran_reader(Catalogue& catalogue, const std::string& folder_key, const char* name_utf8);
// The folder key of a listed reciter; empty for an index outside the table.
std::string get_audio_reader(const Catalogue& catalogue, int reader_index);
// Rebuilds the track catalogue for READER_INDEX; an index outside the reciter
// table leaves it as it is.
void quran_update_audio_array(Catalogue& catalogue, int reader_index);

}  // namespace rafilon
