#include "catalogue/reciters.h"

#include <cstdio>

#include "app/app.h"
#include "catalogue/surah_texts.h"
#include "catalogue/table_index.h"
#include "catalogue/track_catalogue.h"
#include "text/display_string.h"

namespace rafilon {

const std::array<ReciterEntry, 5> reciter_entries = {{
    {"mishary_alafasy", "الشيخ مشاري راشد العفاسي"},
    {"abdul_basit_abdul_samad", "الشيخ عبد الباسط عبد الصمد"},
    {"mahmoud_khalil_al_husary", "الشيخ محمود خليل الحصري"},
    {"mohamed_siddiq_al_minshawi", "الشيخ محمد صديق المنشاوي"},
    {"saad_al_ghamdi", "الشيخ سعد الغامدي"},
}};

namespace {

constexpr int first_surah_number = 67;
constexpr int last_surah_number = 77;

}  // namespace

std::string track_file_name(int surah_number) {
    char file[16];
    std::snprintf(file, sizeof file, "%03d.ogg", surah_number);
    return file;
}

std::string track_path(const std::string& folder_key, int surah_number) {
    return folder_key + "/" + track_file_name(surah_number);
}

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

double sura_name_from_real(const std::string& path) {
    const std::size_t extension = 4;  // ".ogg"
    const std::size_t digits = 3;
    if (path.size() < extension + digits) {
        return 0;
    }
    double number = 0;
    for (char c : path.substr(path.size() - extension - digits, digits)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

void quran_part_add_sura(App& app, const std::string& folder, const std::string& file,
                         const std::string& title_sprite) {
    app._quran_emma_sura_filename.push_back(folder + file);
    app._quran_part_title_sprites.push_back(title_sprite);
}

}  // namespace rafilon
