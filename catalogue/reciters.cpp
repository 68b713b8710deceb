#include "catalogue/reciters.h"

#include "app/app.h"
#include "catalogue/surah_range.h"
#include "catalogue/surah_texts.h"
#include "catalogue/table_index.h"
#include "catalogue/track_catalogue.h"
#include "catalogue/track_names.h"
#include "text/display_string.h"

namespace rafilon {

void create_quran_reader(App& app) {
    app._reader_quran_array.clear();
    app._reader_name.clear();
}

void add_quran_reader(App& app, const std::string& folder_key, const Text& name) {
    app._reader_quran_array.push_back(folder_key);
    app._reader_name.push_back(convert_to_ar_eng(name));
}

std::string get_audio_reader(App& app, double reader_index) {
    const auto slot = table_index(reader_index, app._reader_quran_array.size());
    return slot ? app._reader_quran_array[*slot] : std::string();
}

void quran_update_audio_array(App& app, double reader_index) {
    if (!table_index(reader_index, app._reader_quran_array.size())) {
        return;
    }
    const std::string folder_key = get_audio_reader(app, reader_index);
    e_array_create(app.g);
    app._quran_emma_sura_filename.clear();
    for (int n = first_surah_number; n <= last_surah_number; ++n) {
        app._quran_emma_sura_filename.push_back(track_path(folder_key, n));
    }
    for (const std::string& path : app._quran_emma_sura_filename) {
        const Text title =
            convert_to_ar_eng(get_sura_name(sura_name_from_real(path))) + app._sura_title;
        e_add_audio_reader(app.g, path, title);
    }
}

void quran_part_add_sura(App& app, const std::string& folder, const std::string& file,
                         const std::string& title_sprite) {
    app._quran_emma_sura_filename.push_back(folder + file);
    app._quran_part_title_sprites.push_back(title_sprite);
}

}  // namespace rafilon
