/*
 * Fills three parallel reciter arrays and builds the track list from them. Adding a reciter
 * appends to all three arrays, so one index serves the folder key, the display name and the typed
 * name. Choosing a reciter turns that index into a folder key, then into one track per surah.
 */
#include "catalogue/reciters.h"

#include "catalogue/surah_range.h"
#include "catalogue/surah_texts.h"
#include "catalogue/track_names.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

void create_quran_reader(Catalogue& catalogue) {
    catalogue._reader_quran_array.clear();
    catalogue._reader_name.clear();
    catalogue.spoken_reader_names.clear();
}

void add_quran_reader(Catalogue& catalogue, const std::string& folder_key, const char* name_utf8) {
    catalogue._reader_quran_array.push_back(folder_key);
    catalogue._reader_name.push_back(convert_to_ar_eng(from_utf8(name_utf8)));
    catalogue.spoken_reader_names.emplace_back(name_utf8);
}

std::string get_audio_reader(const Catalogue& catalogue, int reader_index) {
    if (reader_index < 0 ||
        static_cast<std::size_t>(reader_index) >= catalogue._reader_quran_array.size()) {
        return std::string();
    }
    return catalogue._reader_quran_array[static_cast<std::size_t>(reader_index)];
}

void quran_update_audio_array(Catalogue& catalogue, int reader_index) {
    const std::string folder_key = get_audio_reader(catalogue, reader_index);
    // Checked before the list is cleared, so a bad index keeps the previous reciter's tracks.
    if (folder_key.empty()) {
        return;
    }
    e_array_create(catalogue.tracks);
    const Text spoken_sura_title = U"سورة ";
    for (int n = first_surah_number; n <= last_surah_number; ++n) {
        const Text name = get_sura_name(n);
        // Surah 67 becomes index 0 with path KEY/067.ogg. The display title joins its parts in the
        // reverse of the spoken order, and needs _sura_title set beforehand.
        e_add_audio_reader(
            catalogue.tracks,
            {n - first_surah_number, reader_index, track_path(folder_key, n),
             convert_to_ar_eng(name) + catalogue._sura_title, spoken_sura_title + name});
    }
}

}  // namespace rafilon
