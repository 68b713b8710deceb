#include "screens/slide_in_menu.h"

#include <algorithm>
#include <array>

#include "ads/ad_layer.h"
#include "app/app.h"
#include "audio/playback.h"
#include "catalogue/table_index.h"
#include "platform/utf8.h"
#include "screens/drag_scroll.h"
#include "screens/touch.h"
#include "settings/stored_settings.h"

namespace rafilon {

namespace {

constexpr double closed_slide = 1000;
constexpr double slide_step = 60;
constexpr double panel_width = 457, panel_height = 550;
constexpr double bar_length = 300, seek_zone_length = 500;
constexpr double bar_top = 60, bar_bottom = 70;
constexpr Colour panel_top_colour = make_colour(52, 52, 56);
constexpr Colour bar_colour = make_colour(96, 96, 100);
constexpr Colour fill_colour = make_colour(232, 196, 104);

void close_slide_menu(App& app) {
    app.slidemenu = 0;
    app.xx_slide = closed_slide;
}

void share_item(App& app) {
    share_text_scr(app, U"مشاركة عبر ", app.str);
}

void pause_item(App& app) {
    app.PausePlay = is_set(app.PausePlay) ? 0 : 1;
    if (is_set(app.PausePlay)) {
        show_admob(ads_of(app));
        e_pause(app);
    } else {
        e_resume(app);
    }
}

void back_to_list_item(App& app) {
    slide_ini(app);
    app.tmp_selected_reader_i = read_reader_choice(app);
    e_stop(app);
    app.length = 0;
    show_admob(ads_of(app));
    remove_banner(ads_of(app));
    OpenAd_disable(ads_of(app));
    app.state = Screen::list;
}

struct MenuItem {
    double height;
    int icon_frame;
    std::size_t label_entry;  // entry of `item`
    void (*action)(App&);
};
constexpr std::array<MenuItem, 3> menu_items = {{
    {150, 0, 1, share_item},
    {250, 4, 5, pause_item},
    {350, 2, 4, back_to_list_item},
}};

void draw_panel(App& app) {
    const double left = -app.xx_slide - 40;
    app.gfx.draw_rectangle({left, 0, left + panel_width, panel_height},
                           {panel_top_colour, panel_top_colour, c_black, c_black}, 0.95, false);
}

// The bar shows how far the track has played; a release in the zone, which
// starts at the bar's left end and runs 500 long, seeks in proportion.
void draw_seek_bar(App& app) {
    const double position = e_get_positions(app).value_or(0);
    const double fraction = app.length > 0 ? std::clamp(position / app.length, 0.0, 1.0) : 0;
    const double left = 50 - app.xx_slide;
    app.gfx.draw_rectangle({left, bar_top, left + bar_length, bar_bottom}, all_corners(bar_colour),
                           1, false);
    if (fraction > 0) {
        app.gfx.draw_rectangle({left, bar_top, left + fraction * bar_length, bar_bottom},
                               all_corners(fill_colour), 1, false);
    }
    if (touch_button(app, {left, bar_top, left + seek_zone_length, bar_bottom}).released) {
        // Past the bar's end the zone would ask for more than the track holds: seek to its end.
        const double wanted = (app.finger->x - left) / bar_length * app.length;
        e_set_positions(app, std::min(wanted, app.length));
    }
}

void draw_menu_item(App& app, const MenuItem& menu_item) {
    const Rect zone{0, menu_item.height - 25, app.xx_slide + 430, menu_item.height + 50};
    app.gfx.draw_sprite("SlideIconSPr", menu_item.icon_frame, 380, menu_item.height + 14);
    app.gfx.draw_text(330, menu_item.height - 10, app.item[menu_item.label_entry], 1, 1, 0,
                      all_corners(c_white), 1);
    const ControlTouch touch = touch_button(app, zone);
    if (touch.over) {
        app.gfx.draw_rectangle(zone, all_corners(c_white), 0.3, false);
    }
    if (touch.released) {
        menu_item.action(app);
        close_slide_menu(app);
    }
}

}  // namespace

void share_text_scr(App& app, const Text& title, const Text& text) {
    app.p.share.share_android_text(to_utf8(title), to_utf8(text));
}

Text surah_heading(const App& app) {
    const auto& titles = app.g.audio_reader_names;
    const auto slot = table_index(app.selected_sura_ii, titles.size());
    return (slot ? titles[*slot] : Text()) + U" - " + app.name_of_app_title;
}

void draw_slide_in_app(App& app) {
    if (!is_set(app.slidemenu)) {
        app.gfx.draw_sprite("menu_spr", 0, 20, 20);
        // The release that opens the menu is the button's alone.
        if (touch_button(app, {20, 20, 140, 140}).released) {
            app.slidemenu = 1;
        }
    }
    if (!is_set(app.slidemenu)) {
        return;
    }
    const TextAlignScope align(app.gfx, HAlign::right, VAlign::top);
    // Tested before the panel's controls: a release outside the panel (its edges
    // included) only closes the menu.
    if (release_outside(app, {0, 0, panel_width, panel_height})) {
        close_slide_menu(app);
        return;
    }
    if (app.xx_slide > 0) {
        app.xx_slide -= slide_step;
    }
    draw_panel(app);
    draw_seek_bar(app);
    for (const MenuItem& menu_item : menu_items) {
        draw_menu_item(app, menu_item);
    }
    app.gfx.draw_text(app.xx_slide + 430, 15, surah_heading(app), 0.75, 0.75, 0,
                      all_corners(c_white), 1);
}

}  // namespace rafilon
