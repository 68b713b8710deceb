// The six stored settings and the settings screen's labels.
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

// The settings start at their first-launch values (the table in
// settings/stored_settings.h) and are loaded by setting_ini_scr.
struct SettingsFields {
    SettingsFields();

    double screen;         // keep the display awake
    double go_reader_var;  // go on to the next surah at the end
    double repeat_var;     // play the surah again at the end
    double naqsh;          // show the turning ornament
    double candle;         // show the candle
    double _size_of_text;  // 0 small, 1 medium, 2 large

    Text _keep_screen_title, _go_reader_title, _repeat_reader_title, _naqsh_title, _candle_title,
        _textsize_title;
    std::array<Text, 3> _textsize_type_arr;
};
void dump_fields(nlohmann::json& out, const SettingsFields& fields);

}  // namespace rafilon
