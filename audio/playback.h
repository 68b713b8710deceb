// The playback facade: every way the app plays recitations.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rafilon {

struct App;

void e_quran_nuvira_ini(App& app);
void e_quran_nuvira_create_array(App& app);
void e_play(App& app, const std::string& track_path);
void e_pause(App& app);
void e_resume(App& app);
void e_stop(App& app);
void e_set_positions(App& app, double position);
std::optional<double> e_get_positions(App& app);
std::optional<double> e_is_playing(App& app);
double e_is_loaded(App& app);
void e_length(App& app);
void e_send_to_java(App& app);
bool e_selected_ii_is_changed(App& app);
void e_audio_changed_in_background(App& app);
void e_check_end_rizur_nuvira_apps(App& app);
std::string e_get_current_reader(App& app);
std::string e_export_array_to_android(const std::vector<std::string>& paths);
void e_destroy(App& app);
// A count of frames as minutes and seconds.
std::string get_realtimer(double frames);

}  // namespace rafilon
