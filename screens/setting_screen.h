// The settings screen: the text size and five toggles, each written at once.
#pragma once

#include "ads/ad_layer.h"
#include "platform/field_list.h"
#include "platform/ini_store.h"
#include "platform/os_services.h"
#include "screens/navigation.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"
#include "settings/stored_settings.h"

namespace rafilon {

#define RAFILON_SETTING_SCREEN_FIELDS(FIELD) FIELD(Text, settingTitle, {}) /* the title */

struct SettingScreen {
    RAFILON_SETTING_SCREEN_FIELDS(RAFILON_DECLARE_FIELD)
};

// What a control of the screen works on.
struct SettingControls {
    Ui& ui;
    StoredSettings& settings;
    IniStore& ini;
    OsServices& os;
    double alpha;  // the labels' fade-in
};

// Each control takes its centre point.
void setting_text_size(const SettingControls& controls, double x, double y);
void setting_button_screen_keep(const SettingControls& controls, double x, double y);
void setting_button_candle(const SettingControls& controls, double x, double y);
void setting_button_naqash(const SettingControls& controls, double x, double y);
void setting_button_go_next_reader(const SettingControls& controls, double x, double y);
void setting_button_repeat(const SettingControls& controls, double x, double y);

void draw_setting_screen(Ui& ui, StoredSettings& settings, IniStore& ini, OsServices& os,
                         const SettingScreen& screen, SharedLook& look, Ads ads, Navigation& nav);

}  // namespace rafilon
