/*
 * Moves the settings between the file's reals and the flags and size in memory, driven by one
 * table that ties each setting to its field, section, fallback and label. setting_ini_scr fills
 * the whole struct at the start; later changes alter memory first and then write the affected
 * entries. The reciter choice lives in a separate file and is not part of StoredSettings. Each
 * operation opens its file, does its reads or writes and closes it again.
 */
#include "settings/stored_settings.h"

#include "catalogue/reciter_table.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

const char* const settings_file = "data";
const char* const reader_file = "reader_audio.ini";
const char* const reader_section = "reader";
const char* const value_key = "v";

// One setting of the file "data": a section holding the key "v", the value of a
// first launch, and the label of its control.
struct StoredSetting {
    // Repeats the entry's position in the table; lookups go by position and do not read this
    // field.
    Setting setting;
    bool StoredSettings::*flag;  // nullptr for the text size
    const char* section;
    // Passed to the read as the default, so a missing key gives the first-launch value.
    double fallback;
    Text StoredSettings::*label;
    const char* spoken_label;
};
// Must stay in the order of the Setting enum, because stored_setting_of uses the enum value as the
// index: Setting::naqsh is 3 and has to find the fourth entry.
const std::array<StoredSetting, 6> stored_settings = {{
    {Setting::screen, &StoredSettings::screen, "SCREEN", 1, &StoredSettings::_keep_screen_title,
     "عدم اطفاء الشاشة"},
    {Setting::go_reader, &StoredSettings::go_reader_var, "go_reader", 1,
     &StoredSettings::_go_reader_title, "انتقال الى القارئ التالي عند الانتهاء "},
    {Setting::repeat, &StoredSettings::repeat_var, "repeat_var", 0,
     &StoredSettings::_repeat_reader_title, "تكرار عند الانتهاء"},
    {Setting::naqsh, &StoredSettings::naqsh, "naqsh", 1, &StoredSettings::_naqsh_title,
     "اظهار النقش"},
    {Setting::candle, &StoredSettings::candle, "candle", 1, &StoredSettings::_candle_title,
     "اظهار الشمعة"},
    {Setting::text_size, nullptr, "_size_of_text", 1, &StoredSettings::_textsize_title, "حجم الخط"},
}};

const std::array<const char*, 3> text_size_labels = {"حجم صغير", "حجم وسط", "حجم كبير"};

const StoredSetting& stored_setting_of(Setting setting) {
    return stored_settings[static_cast<std::size_t>(setting)];
}

// A stored text size: 0 and 1 their own, any other value the large one.
int text_size_from_real(double stored) {
    // The match is exact: 0.5, -1 and 7 all give 2. A missing key does not end there, since its
    // fallback of 1 gives the medium size.
    if (stored == 0) {
        return 0;
    }
    return stored == 1 ? 1 : 2;
}

void set_from_real(StoredSettings& settings, const StoredSetting& stored, double value) {
    // A null member pointer marks the text size, the one setting that is not a flag; as_real makes
    // the same test for the way back.
    if (stored.flag) {
        settings.*stored.flag = is_set(value);
    } else {
        settings._size_of_text = text_size_from_real(value);
    }
}

double as_real(const StoredSettings& settings, const StoredSetting& stored) {
    if (stored.flag) {
        return settings.*stored.flag ? 1 : 0;
    }
    return settings._size_of_text;
}

}  // namespace

// Not for Setting::text_size: its flag pointer is null, and applying it would be undefined
// behaviour.
bool& setting_flag(StoredSettings& settings, Setting setting) {
    return settings.*stored_setting_of(setting).flag;
}

const Text& setting_label(const StoredSettings& settings, Setting setting) {
    return settings.*stored_setting_of(setting).label;
}

const char* setting_spoken_label(Setting setting) {
    return stored_setting_of(setting).spoken_label;
}

const char* text_size_spoken_label(int size) {
    // SIZE must be 0 to 2, as the index is not checked; a negative one would turn into a huge
    // unsigned value.
    return text_size_labels[static_cast<std::size_t>(size)];
}

void setting_ini_scr(StoredSettings& settings, IniStore& ini, OsServices& os) {
    for (const StoredSetting& stored : stored_settings) {
        settings.*stored.label = convert_to_ar_eng(from_utf8(stored.spoken_label));
    }
    ini.ini_open(settings_file);
    for (const StoredSetting& stored : stored_settings) {
        set_from_real(settings, stored,
                      ini.ini_read_real(stored.section, value_key, stored.fallback));
    }
    ini.ini_close();
    // Comes after the loop so that the loaded screen flag is applied and not the initial one.
    apply_keep_screen_rule(settings, os);
    for (std::size_t i = 0; i < text_size_labels.size(); ++i) {
        settings._textsize_type_arr[i] = convert_to_ar_eng(from_utf8(text_size_labels[i]));
    }
}

void apply_keep_screen_rule(const StoredSettings& settings, OsServices& os) {
    os.power_saving(!settings.screen);
}

void write_settings(const StoredSettings& settings, IniStore& ini,
                    std::initializer_list<Setting> settings_written) {
    ini.ini_open(settings_file);
    for (Setting setting : settings_written) {
        const StoredSetting& stored = stored_setting_of(setting);
        // Takes the value from memory at this moment, so callers change the setting before they
        // call.
        ini.ini_write_real(stored.section, value_key, as_real(settings, stored));
    }
    ini.ini_close();
}

void toggle_setting(StoredSettings& settings, IniStore& ini, Setting setting) {
    // A reference into SETTINGS, so the flip is already in place when write_settings reads it.
    // Flipping the screen flag here stores it without touching power saving; that takes a call to
    // apply_keep_screen_rule.
    bool& value = setting_flag(settings, setting);
    value = !value;
    const bool excludes = setting == Setting::go_reader || setting == Setting::repeat;
    if (!excludes) {
        write_settings(settings, ini, {setting});
        return;
    }
    const Setting other = setting == Setting::go_reader ? Setting::repeat : Setting::go_reader;
    // Turning go_reader on while repeat is on leaves 1 and 0. Turning one off leaves the other
    // alone, so both may be off.
    if (value) {
        setting_flag(settings, other) = false;
    }
    write_settings(settings, ini, {setting, other});
}

void choose_text_size(StoredSettings& settings, IniStore& ini, int size) {
    settings._size_of_text = size;
    write_settings(settings, ini, {Setting::text_size});
}

int read_reader_choice(IniStore& ini) {
    ini.ini_open(reader_file);
    const double stored = ini.ini_read_real(reader_section, value_key, 0);
    ini.ini_close();
    // An index outside the reciter table would be read past its end.
    const bool listed = stored >= 0 && stored < static_cast<double>(reciter_entries.size());
    // The range test comes before the cast, so NaN and huge values, whose conversion to int would
    // be undefined, end as reader 0. A stored 3.7 gives 3 if the table has that entry.
    return listed ? static_cast<int>(stored) : 0;
}

void write_reader_choice(IniStore& ini, int reader_index) {
    ini.ini_open(reader_file);
    // The index is stored unchecked; the range is tested on reading.
    ini.ini_write_real(reader_section, value_key, reader_index);
    ini.ini_close();
}

}  // namespace rafilon
