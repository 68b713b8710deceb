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

// One row of the text-size table: how a surah's lines are made and drawn.
struct TextSize {
    double scale;        // _duaa_sc
    double line_budget;  // characters a line, passed to get_arabic_text_lines
    double line_height;  // _text_height
};
// Rows for _size_of_text 0 (small), 1 (medium) and 2 (large).
inline constexpr std::array<TextSize, 3> text_size_table = {{
    {1, 25, 40},
    {1.2, 20, 50},
    {1.5, 15, 65},
}};
// The row of SIZE_OF_TEXT: 0 and 1 their own, any other value the large one.
const TextSize& text_size_of(double size_of_text);

void create_quran_reader(App& app);
void add_quran_reader(App& app, const std::string& folder_key, const Text& name);
// The folder key of a listed reciter; empty for an index outside the table.
std::string get_audio_reader(App& app, double reader_index);
// Rebuilds the track list and the track catalogue; an index outside the
// reciter table leaves both as they are.
void quran_update_audio_array(App& app, double reader_index);
// The surah number in the three characters before ".ogg"; 0 when there is none.
// "067.ogg": a track's file name, the surah number in three digits.
std::string track_file_name(int surah_number);
// "KEY/067.ogg": a track's path under the audio folder.
std::string track_path(const std::string& folder_key, int surah_number);
double sura_name_from_real(const std::string& path);
// Prepares _duaa_array, _duaa_sc and _text_height; returns the raw text (empty,
// with no lines, for an index outside 0 to 10).
Text update_sura_string(App& app, double sura_index);
void quran_part_add_sura(App& app, const std::string& folder, const std::string& file,
                         const std::string& title_sprite);

}  // namespace rafilon
