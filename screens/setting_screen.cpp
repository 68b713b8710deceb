#include "screens/setting_screen.h"

#include "ads/ad_layer.h"
#include "app/app.h"
#include "screens/info_screens.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"
#include "settings/stored_settings.h"

namespace rafilon {

namespace {

// A toggle: its setting, its label, and the setting it switches off when it turns on.
struct Toggle {
    SettingField field;
    Text SettingsFields::*label;
    SettingField excludes;  // nullptr when it excludes nothing
};

constexpr Toggle keep_screen{&SettingsFields::screen, &SettingsFields::_keep_screen_title, nullptr};
constexpr Toggle candle{&SettingsFields::candle, &SettingsFields::_candle_title, nullptr};
constexpr Toggle ornament{&SettingsFields::naqsh, &SettingsFields::_naqsh_title, nullptr};
constexpr Toggle go_next{&SettingsFields::go_reader_var, &SettingsFields::_go_reader_title,
                         &SettingsFields::repeat_var};
constexpr Toggle repeat{&SettingsFields::repeat_var, &SettingsFields::_repeat_reader_title,
                        &SettingsFields::go_reader_var};

// Draws the toggle, then acts on a release: its new state shows from the next frame.
void setting_toggle(App& app, double x, double y, const Toggle& toggle) {
    double& value = app.*toggle.field;
    app.gfx.draw_sprite("onoffSPR", is_set(value) ? 1 : 0, x, y);
    app.gfx.draw_text(x, y - 50, app.*toggle.label, 1, 1, 0, all_corners(c_white),
                      app.nuvira_alpha);
    if (!touch_button(app, Rect::centred(x, y, 125, 50)).released) {
        return;
    }
    value = is_set(value) ? 0 : 1;
    if (toggle.excludes == nullptr) {
        write_settings(app, {toggle.field});
        return;
    }
    if (is_set(value)) {
        app.*toggle.excludes = 0;
    }
    write_settings(app, {toggle.field, toggle.excludes});
}

}  // namespace

void setting_text_size(App& app, double x, double y) {
    for (int i = 0; i < 3; ++i) {
        const double option_x = x - 130 + 150 * i;
        if (touch_button(app, Rect::centred(option_x, y, 150, 50)).released) {
            app._size_of_text = i;
            write_settings(app, {&SettingsFields::_size_of_text});
        }
        const bool chosen = app._size_of_text == i;
        app.gfx.draw_sprite("onoffSPR", chosen ? 3 : 2, option_x, y);
        app.gfx.draw_text(option_x, y, app._textsize_type_arr[static_cast<std::size_t>(i)], 1, 1, 0,
                          all_corners(chosen ? c_white : c_black), 1);
    }
    app.gfx.draw_text(x, y - 66, app._textsize_title, 1, 1, 0, all_corners(c_white), 1);
}

void setting_button_screen_keep(App& app, double x, double y) {
    const double before = app.screen;
    setting_toggle(app, x, y, keep_screen);
    if (app.screen != before) {
        apply_keep_screen_rule(app);
    }
}

void setting_button_candle(App& app, double x, double y) {
    setting_toggle(app, x, y, candle);
}
void setting_button_naqash(App& app, double x, double y) {
    setting_toggle(app, x, y, ornament);
}
void setting_button_go_next_reader(App& app, double x, double y) {
    setting_toggle(app, x, y, go_next);
}
void setting_button_repeat(App& app, double x, double y) {
    setting_toggle(app, x, y, repeat);
}

void draw_setting_screen(App& app) {
    const TextAlignScope align(app.gfx, HAlign::centre, VAlign::middle);
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    fade_in_info_screen(app);
    const double centre = canvas_width / 2.0;
    app.gfx.draw_text(centre, 150, app.settingTitle, 1, 1, 0, all_corners(c_white),
                      app.nuvira_alpha);
    app.gfx.draw_roundrect({60, 250, canvas_width - 60, 1160}, 32, all_corners(c_black), 0.5,
                           false);
    setting_text_size(app, centre, 350);
    setting_button_screen_keep(app, centre, 500);
    setting_button_candle(app, centre, 650);
    setting_button_naqash(app, centre, 800);
    setting_button_go_next_reader(app, centre, 950);
    setting_button_repeat(app, centre, 1100);
    back_from_about_setting(app);
}

}  // namespace rafilon
