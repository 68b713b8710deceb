/*
 * Draws the settings screen anew each frame and acts on its touches. draw_setting_screen bundles
 * the settings, their store, the system services and the current fade into one SettingControls,
 * which each control takes with its centre point. The five toggles share setting_toggle, which
 * draws before it acts; the text size row acts on a release before it draws the option. Only the
 * keep-screen toggle also passes its change on to the system.
 */
#include "screens/setting_screen.h"

#include "screens/about_screen.h"
#include "screens/labels.h"

namespace rafilon {

namespace {

// The height of a toggle's touch target: taller than its art, to a finger's size.
constexpr double finger_size = 90;

// Draws the toggle of SETTING, then acts on a release: its new state shows
// from the next frame. True when it was switched.
bool setting_toggle(const SettingControls& controls, double x, double y, Setting setting) {
    Ui& ui = controls.ui;
    // Read once before the touch is handled, so the art and the reported checked state agree
    // within a frame.
    const bool value = setting_flag(controls.settings, setting);
    ui.gfx.draw_sprite("onoffSPR", value ? 1 : 0, x, y);
    ui.gfx.draw_text(x, y - 50, setting_label(controls.settings, setting), 1, 1, 0,
                     all_corners(c_white), controls.alpha);
    Control control;
    control.role = ControlRole::toggle;
    control.label = setting_spoken_label(setting);
    // At y = 500 the target spans 455 to 545; the next toggle, 150 lower, starts at 605, so the
    // two never overlap.
    control.rect = Rect::centred(x, y, 125, finger_size);
    control.checked = value;
    if (!touch_control(ui, control).released) {
        return false;
    }
    toggle_setting(controls.settings, controls.ini, setting);
    return true;
}

}  // namespace

void setting_text_size(const SettingControls& controls, double x, double y) {
    Ui& ui = controls.ui;
    StoredSettings& settings = controls.settings;
    for (int i = 0; i < 3; ++i) {
        // The centres lie at x - 130, x + 20 and x + 170. With targets 150 wide they meet edge to
        // edge and leave no dead gap.
        const double option_x = x - 130 + 150 * i;
        Control option;
        option.role = ControlRole::toggle;
        option.label = text_size_spoken_label(i);
        option.rect = Rect::centred(option_x, y, 150, finger_size);
        option.checked = settings._size_of_text == i;
        if (touch_control(ui, option).released) {
            // Picks option i rather than flipping it, so a tap on the option already chosen
            // chooses it again.
            choose_text_size(settings, controls.ini, i);
        }
        // Compared anew because the release above may have changed the size; option.checked still
        // holds the earlier answer.
        const bool chosen = settings._size_of_text == i;
        ui.gfx.draw_sprite("onoffSPR", chosen ? 3 : 2, option_x, y);
        ui.gfx.draw_text(option_x, y, settings._textsize_type_arr[static_cast<std::size_t>(i)], 1,
                         1, 0, all_corners(chosen ? c_white : c_black), 1);
    }
    ui.gfx.draw_text(x, y - 66, settings._textsize_title, 1, 1, 0, all_corners(c_white), 1);
    declare_text(ui, ControlRole::text, setting_spoken_label(Setting::text_size),
                 Rect::centred(x, y - 66, 300, 40));
}

void setting_button_screen_keep(const SettingControls& controls, double x, double y) {
    if (setting_toggle(controls, x, y, Setting::screen)) {
        // The rule works from the stored settings, so it has to run after the toggle has changed
        // them.
        apply_keep_screen_rule(controls.settings, controls.os);
    }
}

void setting_button_candle(const SettingControls& controls, double x, double y) {
    setting_toggle(controls, x, y, Setting::candle);
}
void setting_button_naqash(const SettingControls& controls, double x, double y) {
    setting_toggle(controls, x, y, Setting::naqsh);
}
void setting_button_go_next_reader(const SettingControls& controls, double x, double y) {
    setting_toggle(controls, x, y, Setting::go_reader);
}
void setting_button_repeat(const SettingControls& controls, double x, double y) {
    setting_toggle(controls, x, y, Setting::repeat);
}

void draw_setting_screen(Ui& ui, StoredSettings& settings, IniStore& ini, OsServices& os,
                         const SettingScreen& screen, SharedLook& look, Ads ads, Navigation& nav) {
    // The controls below set no alignment of their own and count on this one to centre their
    // texts.
    const TextAlignScope align(ui.gfx, HAlign::centre, VAlign::middle);
    hide_banner(ads);
    draw_app_background(ui.gfx, look);
    fade_in_info_screen(look);
    // Copies the alpha by value, so the fade has to be advanced before this line.
    const SettingControls faded{ui, settings, ini, os, look.nuvira_alpha};
    const double centre = canvas_width / 2.0;
    ui.gfx.draw_text(centre, 150, screen.settingTitle, 1, 1, 0, all_corners(c_white),
                     look.nuvira_alpha);
    declare_text(ui, ControlRole::heading, settings_label, Rect::centred(centre, 150, 300, 60));
    ui.gfx.draw_roundrect({60, 250, canvas_width - 60, 1160}, 32, all_corners(c_black), 0.5, false);
    setting_text_size(faded, centre, 350);
    setting_button_screen_keep(faded, centre, 500);
    setting_button_candle(faded, centre, 650);
    setting_button_naqash(faded, centre, 800);
    setting_button_go_next_reader(faded, centre, 950);
    setting_button_repeat(faded, centre, 1100);
    back_from_about_setting(ui, look, ads, nav);
}

}  // namespace rafilon
