// Placeholder until the catalogue lands: empty tables.
#include "app/app.h"
#include "catalogue/reciters.h"
#include "catalogue/surah_texts.h"
#include "catalogue/track_catalogue.h"

namespace rafilon {

// Five entries are needed to fill the declared array size; the names are empty.
const std::array<ReciterEntry, 5> reciter_entries = {
    {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}}};
// Empties both audio arrays, and since the add function below appends nothing, they stay empty
// here.
void e_array_create(Globals& g) {
    g.audio_filename_arr.clear();
    g.audio_reader_names.clear();
}
void e_add_audio_reader(Globals&, const std::string&, const Text&) {}
void create_quran_reader(App&) {}
void add_quran_reader(App&, const std::string&, const Text&) {}
// Returns an empty folder key whatever the index.
std::string get_audio_reader(App&, double) {
    return {};
}
void quran_update_audio_array(App&, double) {}
// Returns 0 for every path, without reading it.
double sura_name_from_real(const std::string&) {
    return 0;
}
Text update_sura_string(App&, double) {
    return {};
}
// Accepts its arguments and changes nothing in the app state.
void quran_part_add_sura(App&, const std::string&, const std::string&, const std::string&) {}
Text quran_get_sura_strings(double) {
    return {};
}
Text get_sura_name(double) {
    return {};
}

}  // namespace rafilon
