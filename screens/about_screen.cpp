#include "ads/ad_layer.h"
#include "app/app.h"
#include "screens/info_screens.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

namespace {

constexpr double link_width = 289, link_height = 94;
constexpr Colour darkened = make_colour(150, 150, 150);

void draw_panel(App& app, double top, const Text& text, double scale, double alpha) {
    const Rect panel{canvas_width / 2.0 - 350, top, canvas_width / 2.0 + 350, top + 110};
    app.gfx.draw_roundrect(panel, 24, all_corners(app.color_black), 0.5, false);
    app.gfx.draw_roundrect(panel, 24, all_corners(app.labe_main_color), 1, true);
    app.gfx.draw_text(canvas_width / 2.0, top + 22, text, scale, scale, 0, all_corners(c_white),
                      alpha);
}

// A link button's touch: its rectangle runs 289 x 94 from its top-left corner (x, y).
ControlTouch touch_link(App& app, double x, double y) {
    return touch_button(app, {x, y, x + link_width, y + link_height});
}

}  // namespace

void fade_in_info_screen(App& app) {
    if (app.nuvira_alpha < 1) {
        app.nuvira_alpha += 0.05;
    }
}

// Twenty steps of 0.05 add up to a hair under or over 1 in binary; count them as 1.
bool info_screen_faded_in(const App& app) {
    return app.nuvira_alpha >= 1 - 1e-9;
}

void facebook_go_nuvira_apps_page(App& app, double x, double y) {
    const ControlTouch touch = touch_link(app, x, y);
    app.gfx.draw_sprite("_spr_fb_spr", touch.over ? 1 : 0, x, y);
    if (touch.released) {
        app.p.os.open_url(app._fb_url_nuvira_apps_site);
    }
}

void facebook_go_nuvira_site(App& app, double x, double y) {
    const ControlTouch touch = touch_link(app, x, y);
    app.gfx.draw_sprite("_spr_fb_spr", 2, x, y, 1, 1, 0, touch.over ? darkened : c_white, 1);
    if (touch.released) {
        app.p.os.open_url(app._fb_url_nuvira_site);
    }
}

void draw_about_screen(App& app) {
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    fade_in_info_screen(app);
    const double alpha = app.nuvira_alpha;
    draw_panel(app, 480, app._about_title, alpha - 0.2, alpha);
    if (info_screen_faded_in(app)) {
        facebook_go_nuvira_apps_page(app, 200, 600);
    }
    draw_panel(app, 810, app._about_title_site, alpha, alpha);
    if (info_screen_faded_in(app)) {
        facebook_go_nuvira_site(app, 200, 930);
    }
    back_from_about_setting(app);
}

}  // namespace rafilon
