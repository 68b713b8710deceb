// The settings file "data" and the reader choice file "reader_audio.ini".
#pragma once

namespace rafilon {

struct App;

// Loads the six settings, builds the settings labels, applies the keep-screen rule.
void setting_ini_scr(App& app);
// Power saving off while the keep-screen setting is on, on otherwise.
void apply_keep_screen_rule(App& app);
double read_reader_choice(App& app);
void write_reader_choice(App& app, double reader_index);

}  // namespace rafilon
