/*
 * Fills the settings with first-launch values from the shared table and names the fields to dump.
 */
#include "settings/settings_fields.h"

#include "app/state_json.h"
#include "settings/stored_settings.h"

namespace rafilon {

SettingsFields::SettingsFields() {
    // The doubles have no initialisers, so each needs a table entry to start defined.
    for (const StoredSetting& setting : stored_settings) {
        this->*setting.field = setting.fallback;
    }
}

RAFILON_DUMP_FIELDS(SettingsFields, screen, go_reader_var, repeat_var, naqsh, candle, _size_of_text,
                    _keep_screen_title, _go_reader_title, _repeat_reader_title, _naqsh_title,
                    _candle_title, _textsize_title, _textsize_type_arr)
}  // namespace rafilon
