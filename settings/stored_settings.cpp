#include "settings/stored_settings.h"

#include <utility>

#include "app/app.h"
#include "catalogue/reciter_table.h"
#include "catalogue/table_index.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

const char* const settings_file = "data";
const char* const reader_file = "reader_audio.ini";
const char* const reader_section = "reader";
const char* const value_key = "v";

const std::array<std::pair<Text SettingsFields::*, const char*>, 6> toggle_labels = {{
    {&SettingsFields::_keep_screen_title, "عدم اطفاء الشاشة"},
    {&SettingsFields::_go_reader_title, "انتقال الى القارئ التالي عند الانتهاء "},
    {&SettingsFields::_repeat_reader_title, "تكرار عند الانتهاء"},
    {&SettingsFields::_naqsh_title, "اظهار النقش"},
    {&SettingsFields::_candle_title, "اظهار الشمعة"},
    {&SettingsFields::_textsize_title, "حجم الخط"},
}};

const std::array<const char*, 3> text_size_labels = {"حجم صغير", "حجم وسط", "حجم كبير"};

const StoredSetting* stored_setting_of(SettingField field) {
    for (const StoredSetting& setting : stored_settings) {
        if (setting.field == field) {
            return &setting;
        }
    }
    return nullptr;
}

}  // namespace

void setting_ini_scr(App& app) {
    for (const auto& [field, text] : toggle_labels) {
        app.*field = convert_to_ar_eng(from_utf8(text));
    }
    IniStore& ini = app.p.ini;
    ini.ini_open(settings_file);
    for (const StoredSetting& setting : stored_settings) {
        app.*setting.field = ini.ini_read_real(setting.section, value_key, setting.fallback);
    }
    ini.ini_close();
    apply_keep_screen_rule(app);
    for (std::size_t i = 0; i < text_size_labels.size(); ++i) {
        app._textsize_type_arr[i] = convert_to_ar_eng(from_utf8(text_size_labels[i]));
    }
}

void apply_keep_screen_rule(App& app) {
    app.p.os.power_saving(!is_set(app.screen));
}

void write_settings(App& app, std::initializer_list<SettingField> fields) {
    IniStore& ini = app.p.ini;
    ini.ini_open(settings_file);
    for (SettingField field : fields) {
        if (const StoredSetting* setting = stored_setting_of(field)) {
            ini.ini_write_real(setting->section, value_key, app.*field);
        }
    }
    ini.ini_close();
}

double read_reader_choice(App& app) {
    IniStore& ini = app.p.ini;
    ini.ini_open(reader_file);
    const double stored = ini.ini_read_real(reader_section, value_key, 0);
    ini.ini_close();
    // An index outside the reciter table would be read past its end.
    const auto listed = table_index(stored, reciter_entries.size());
    return listed ? static_cast<double>(*listed) : 0;
}

void write_reader_choice(App& app, double reader_index) {
    IniStore& ini = app.p.ini;
    ini.ini_open(reader_file);
    ini.ini_write_real(reader_section, value_key, reader_index);
    ini.ini_close();
}

}  // namespace rafilon
