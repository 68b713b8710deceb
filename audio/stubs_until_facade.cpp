// Placeholder until the playback facade lands: nothing plays.
#include "app/app.h"
#include "audio/playback.h"

namespace rafilon {

void e_quran_nuvira_ini(App&) {}
// The only stub here with an effect. Both globals are assigned and both arrays emptied, not
// appended to, so a repeated call leaves the same state.
void e_quran_nuvira_create_array(App& app) {
    app.g.sound_playback_in_background = 1;
    app.g.sound_playback_proprties = 2;
    app.g.audio_filename_arr.clear();
    app.g.audio_reader_names.clear();
}
void e_play(App&, const std::string&) {}
void e_pause(App&) {}
void e_resume(App&) {}
void e_stop(App&) {}
void e_set_positions(App&, double) {}
// An empty optional stays distinct from position 0; set_verse_now accepts one and counts it as 0.
std::optional<double> e_get_positions(App&) {
    return std::nullopt;
}
std::optional<double> e_is_playing(App&) {
    return std::nullopt;
}
double e_is_loaded(App&) {
    return 0;
}
void e_length(App&) {}
void e_send_to_java(App&) {}
bool e_selected_ii_is_changed(App&) {
    return false;
}
void e_audio_changed_in_background(App&) {}
void e_check_end_rizur_nuvira_apps(App&) {}
std::string e_get_current_reader(App&) {
    return {};
}
std::string e_export_array_to_android(const std::vector<std::string>&) {
    return {};
}
void e_destroy(App&) {}
// The argument is ignored, so every time reads "0:00".
std::string get_realtimer(double) {
    return "0:00";
}

}  // namespace rafilon
