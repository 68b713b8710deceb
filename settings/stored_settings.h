// The settings file "data" and the reader choice file "reader_audio.ini". The
// files hold reals; the settings are flags and a size, turned into each other
// here only.
#pragma once

#include <array>
#include <initializer_list>

#include "platform/field_list.h"
#include "platform/ini_store.h"
#include "platform/os_services.h"
#include "platform/types.h"

namespace rafilon {

using TextSizeLabels = std::array<Text, 3>;

#define RAFILON_SETTINGS_FIELDS(FIELD)                                        \
    FIELD(bool, screen, true)        /* keep the display awake */             \
    FIELD(bool, go_reader_var, true) /* go on to the next surah at the end */ \
    FIELD(bool, repeat_var, false)   /* play the surah again at the end */    \
    FIELD(bool, naqsh, true)         /* show the turning ornament */          \
    FIELD(bool, candle, true)        /* show the candle */                    \
    FIELD(int, _size_of_text, 1)     /* 0 small, 1 medium, 2 large */         \
    FIELD(Text, _keep_screen_title, {})                                       \
    FIELD(Text, _go_reader_title, {})                                         \
    FIELD(Text, _repeat_reader_title, {})                                     \
    FIELD(Text, _naqsh_title, {})                                             \
    FIELD(Text, _candle_title, {})                                            \
    FIELD(Text, _textsize_title, {})                                          \
    FIELD(TextSizeLabels, _textsize_type_arr, {})

// The six settings with their labels. They start at their first-launch values
// and are loaded by setting_ini_scr.
struct StoredSettings {
    RAFILON_SETTINGS_FIELDS(RAFILON_DECLARE_FIELD)
};

// The six settings, in the order they are loaded.
enum class Setting { screen, go_reader, repeat, naqsh, candle, text_size };

// Loads the six settings, builds their labels, applies the keep-screen rule.
void setting_ini_scr(StoredSettings& settings, IniStore& ini, OsServices& os);
// Power saving off while the keep-screen setting is on, on otherwise.
void apply_keep_screen_rule(const StoredSettings& settings, OsServices& os);
// Writes the current values of SETTINGS_WRITTEN, in the order given, between one
// open and one close of "data".
void write_settings(const StoredSettings& settings, IniStore& ini,
                    std::initializer_list<Setting> settings_written);
// Switches the flag SETTING and writes it; turning on go-next or repeat turns
// the other off, and both are written, the switched one first.
void toggle_setting(StoredSettings& settings, IniStore& ini, Setting setting);
// Chooses text size SIZE (0 to 2) and writes it.
void choose_text_size(StoredSettings& settings, IniStore& ini, int size);
// The label of a toggle, and the label in reading order, as a screen reader says it.
const Text& setting_label(const StoredSettings& settings, Setting setting);
const char* setting_spoken_label(Setting setting);
const char* text_size_spoken_label(int size);
// The flag of a toggle (every setting but the text size).
bool& setting_flag(StoredSettings& settings, Setting setting);

// The stored reader index; 0 when the file holds no whole number from 0 to the
// last reciter (a fraction inside that range is cut to its whole part).
int read_reader_choice(IniStore& ini);
void write_reader_choice(IniStore& ini, int reader_index);

}  // namespace rafilon
