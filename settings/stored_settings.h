// The settings file "data" and the reader choice file "reader_audio.ini".
#pragma once

#include <array>
#include <initializer_list>

#include "settings/settings_fields.h"

namespace rafilon {

struct App;

using SettingField = double SettingsFields::*;

// One setting of the file "data": a section holding the key "v".
struct StoredSetting {
    const char* section;
    SettingField field;
    double fallback;  // the value of a first launch, also the field's initial value
};

// The six settings in the order they are loaded.
inline constexpr std::array<StoredSetting, 6> stored_settings = {{
    {"SCREEN", &SettingsFields::screen, 1},
    {"go_reader", &SettingsFields::go_reader_var, 1},
    {"repeat_var", &SettingsFields::repeat_var, 0},
    {"naqsh", &SettingsFields::naqsh, 1},
    {"candle", &SettingsFields::candle, 1},
    {"_size_of_text", &SettingsFields::_size_of_text, 1},
}};

// Loads the six settings, builds the settings labels, applies the keep-screen rule.
void setting_ini_scr(App& app);
// Power saving off while the keep-screen setting is on, on otherwise.
void apply_keep_screen_rule(App& app);
// Writes the current values of FIELDS, in the order given, between one open and
// one close of "data": one field for a toggle, two for go-next with repeat (the
// toggled setting first).
void write_settings(App& app, std::initializer_list<SettingField> fields);
// The stored reader index; 0 when the file holds no whole number from 0 to the
// last reciter (a fraction inside that range is cut to its whole part).
double read_reader_choice(App& app);
void write_reader_choice(App& app, double reader_index);

}  // namespace rafilon
