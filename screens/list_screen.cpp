#include "screens/list_screen.h"

#include "ads/ad_layer.h"
#include "app/app.h"
#include "audio/playback.h"
#include "catalogue/surah_lines.h"
#include "screens/drag_scroll.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

namespace {

// Buttons are shown only while their centre lies strictly inside this band.
constexpr double band_top = 230, band_bottom = 1000;
constexpr double button_width = 347, button_height = 100;
constexpr double column_pitch = 350, row_pitch = 120;
constexpr double menu_size = 175;

constexpr double title_scale = 1.4;
constexpr Colour title_colour = make_colour(246, 236, 206);

constexpr double drift_restart = -500, drift_end = 800;
constexpr double upper_drift_y = 430, lower_drift_y = 830;

void open_sura(App& app, double sura_index) {
    app.selected_sura_ii = sura_index;
    slide_ini(app);
    app.PausePlay = 0;
    app.str = update_sura_string(app, sura_index);
    e_play(app, e_get_current_reader(app));
    app._y_slide = 0;
    show_banner(ads_of(app));
    ini_OpenAd(ads_of(app));
    app.state = Screen::show;
}

// Draws one drifting cloud at X and moves it right; past the end it starts over.
void drift(Graphics& gfx, double& x, double y) {
    gfx.draw_sprite("Sprite19", 0, x, y);
    x += 1;
    if (x > drift_end) {
        x = drift_restart;
    }
}

void draw_drifting_decorations(App& app) {
    app.gfx.draw_sprite_tiled("_cloud_spr", 0, app._xcloud, 0, 1, 2.22);
    app._xcloud += 0.5;
    drift(app.gfx, app._menu_dalax, upper_drift_y);
    drift(app.gfx, app._menu_dalax2, lower_drift_y);
    app.gfx.draw_sprite("Sprite20_2", 0, 0, 0);
}

void draw_header(App& app) {
    app.gfx.draw_sprite("Sprite20", 0, canvas_width / 2.0, 110);
    const TextAlignScope align(app.gfx, HAlign::centre, VAlign::middle);
    app.gfx.draw_text(canvas_width / 2.0, 110, app.name_of_app_title, 1.5, 1.5, 0,
                      all_corners(app.name_of_app_color), 1);
}

// A menu button: a frame of menu_ico in a 175 x 175 hit square. True on a release
// inside; a drag does not stop it.
bool menu_button(App& app, double x, double y, int icon_frame) {
    const ControlTouch touch = touch_button(app, Rect::centred(x, y, menu_size, menu_size));
    if (touch.over) {
        app.gfx.draw_sprite("menu_ico", icon_frame, x, y, 0.9, 0.9, 3, app._menu_text_col_over, 1);
    } else {
        app.gfx.draw_sprite("menu_ico", icon_frame, x, y);
    }
    return touch.released;
}

}  // namespace

void draw_sura_list(App& app, double x, double y) {
    const std::size_t count = app._quran_emma_sura_filename.size();
    double c = 0;
    double r = app._y_slide;
    for (std::size_t i = 0; i < count; ++i) {
        const double cx = x + c, cy = y + r;
        if (cy > band_top && cy < band_bottom) {
            app.gfx.draw_sprite("buttonSPR", 0, cx, cy);
            const ControlTouch touch =
                touch_tap(app, Rect::centred(cx, cy, button_width, button_height));
            if (touch.released) {
                open_sura(app, static_cast<double>(i));
            }
            // The track titles may lag behind the track paths while a catalogue is rebuilt.
            if (i < app.g.audio_reader_names.size()) {
                app.gfx.draw_text(
                    cx, cy - 25, app.g.audio_reader_names[i], title_scale, title_scale, 0,
                    all_corners(touch.over ? app._menu_text_col_over : title_colour), 1);
            }
        }
        if (c > 200) {
            r += row_pitch;
            c = 0;
        } else {
            c += column_pitch;
        }
    }
}

void button_setting(App& app, double x, double y) {
    if (menu_button(app, x, y, 3)) {
        app.state = Screen::setting;
    }
}

void button_about(App& app, double x, double y) {
    if (menu_button(app, x, y, 1)) {
        app.state = Screen::about;
    }
}

void button_share(App& app, double x, double y) {
    if (menu_button(app, x, y, 2)) {
        app.state = Screen::select_reader;
    }
}

void draw_list_screen(App& app) {
    if (app.tmp_selected_reader_i != app.selected_reader_i) {
        app.selected_reader_i = app.tmp_selected_reader_i;
    }
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    draw_drifting_decorations(app);
    draw_sura_list(app, 190, 300);
    button_setting(app, 150, 1180);
    button_about(app, 380, 1180);
    button_share(app, 600, 1180);
    draw_header(app);
}

}  // namespace rafilon
