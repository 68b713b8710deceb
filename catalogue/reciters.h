// The reciter table, the chosen reciter's track list, and a surah's lines at
// the chosen text size.
#pragma once

#include <array>
#include <string>

#include "platform/types.h"

namespace rafilon {

struct App;

struct ReciterEntry {
    const char* folder_key;  // lower-case letters and underscores
    const char* name;        // Arabic display name, UTF-8, logical order
};
// The five reciters in their fixed order; index 0 plays when no choice is stored.
extern const std::array<ReciterEntry, 5> reciter_entries;

void create_quran_reader(App& app);
void add_quran_reader(App& app, const std::string& folder_key, const Text& name);
std::string get_audio_reader(App& app, double reader_index);
void quran_update_audio_array(App& app, double reader_index);
double sura_name_from_real(const std::string& path);
// Prepares _duaa_array, _duaa_sc and _text_height; returns the raw text.
Text update_sura_string(App& app, double sura_index);
void quran_part_add_sura(App& app, const std::string& folder, const std::string& file,
                         const std::string& title_sprite);

}  // namespace rafilon
