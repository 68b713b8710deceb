/*
 * Draws the about screen: two framed texts that fade in, each followed by a link button.
 * init_about_screen must run first to fill in the texts and addresses. Each frame then advances
 * the fade held in SharedLook, and the links are drawn and take touches only once it is complete.
 * A link opens its page when its touch is released.
 */
#include <string>

#include "platform/utf8.h"
#include "screens/about_screen.h"
#include "text/display_string.h"

namespace rafilon {

const char* const maker_name = "فريق رافيلون";
const char* const maker_apps_page_url = RAFILON_APPS_PAGE_URL;
const char* const maker_page_url = RAFILON_PAGE_URL;

namespace {

constexpr double link_width = 289, link_height = 94;
constexpr Colour darkened = make_colour(150, 150, 150);
const char* const site_text = "لمزيد من المعلومات زيارة الصفحة";

// Draws a frame 700 wide and 110 tall, centred across the canvas, with its text 22 below the top.
// ALPHA and SCALE apply to the text alone, so the frame is at full strength from the first frame.
// SPOKEN is declared for the whole frame, whatever the fade.
void draw_panel(Ui& ui, const AboutScreen& about, const SharedLook& look, double top,
                const Text& text, const std::string& spoken, double scale, double alpha) {
    const Rect panel{canvas_width / 2.0 - 350, top, canvas_width / 2.0 + 350, top + 110};
    ui.gfx.draw_roundrect(panel, 24, all_corners(about.color_black), 0.5, false);
    ui.gfx.draw_roundrect(panel, 24, all_corners(look.labe_main_color), 1, true);
    ui.gfx.draw_text(canvas_width / 2.0, top + 22, text, scale, scale, 0, all_corners(c_white),
                     alpha);
    declare_text(ui, ControlRole::text, spoken, panel);
}

// A link button's touch: its rectangle runs 289 x 94 from its top-left corner (x, y).
ControlTouch touch_link(Ui& ui, const char* label, double x, double y) {
    return touch_button(ui, label, {x, y, x + link_width, y + link_height});
}

}  // namespace

// The drawn line and the spoken one hold the same parts in opposite order, because the drawn text
// is laid out left to right. For 2024 the drawn line starts "2024 - 2019 " and ends with the
// credit, while the spoken one starts with the credit and ends "2019 - 2024". The credit's
// trailing space keeps it apart from the years.
void init_about_screen(AboutScreen& about, int year) {
    const std::string credit = std::string("برمجة وتصميم ") + maker_name + " ";
    about._title_about = convert_to_ar_eng(from_utf8(credit));
    about._title_current_year = from_utf8(std::to_string(year));
    about._about_title = about._title_current_year + U" - 2019 " + about._title_about;
    about.spoken_credit = credit + "2019 - " + std::to_string(year);
    about._about_title_site = convert_to_ar_eng(from_utf8(site_text));
    about._fb_url_nuvira_apps_site = maker_apps_page_url;
    about._fb_url_nuvira_site = maker_page_url;
}

void fade_in_info_screen(SharedLook& look) {
    // The test comes before the step, so a sum just under 1 takes one more step and ends near
    // 1.05.
    if (look.nuvira_alpha < 1) {
        look.nuvira_alpha += 0.05;
    }
}

// Twenty steps of 0.05 add up to a hair under or over 1 in binary; count them as 1.
bool info_screen_faded_in(const SharedLook& look) {
    return look.nuvira_alpha >= 1 - 1e-9;
}

void facebook_go_nuvira_apps_page(Ui& ui, const AboutScreen& about, OsServices& os, double x,
                                  double y) {
    const ControlTouch touch = touch_link(ui, "صفحة تطبيقاتنا", x, y);
    // The touch is read before drawing, so the sprite's frame answers to a finger over it at once.
    ui.gfx.draw_sprite("_spr_fb_spr", touch.over ? 1 : 0, x, y);
    if (touch.released) {
        os.open_url(about._fb_url_nuvira_apps_site);
    }
}

void facebook_go_nuvira_site(Ui& ui, const AboutScreen& about, OsServices& os, double x, double y) {
    const ControlTouch touch = touch_link(ui, "صفحتنا", x, y);
    // This link has a single sprite frame, 2, so a touch over it shows as a darker colour instead
    // of another frame.
    ui.gfx.draw_sprite("_spr_fb_spr", 2, x, y, 1, 1, 0, touch.over ? darkened : c_white, 1);
    if (touch.released) {
        os.open_url(about._fb_url_nuvira_site);
    }
}

void draw_about_screen(Ui& ui, const AboutScreen& about, SharedLook& look, OsServices& os, Ads ads,
                       Navigation& nav) {
    hide_banner(ads);
    draw_app_background(ui.gfx, look);
    // The step comes before alpha is read, so the texts and the links' test go by the same value
    // in a frame.
    fade_in_info_screen(look);
    const double alpha = look.nuvira_alpha;
    // The credit grows as it appears, its scale staying 0.2 behind its alpha: 0.3 at alpha 0.5,
    // and about 0.8 at the end.
    draw_panel(ui, about, look, 480, about._about_title, about.spoken_credit, alpha - 0.2, alpha);
    if (info_screen_faded_in(look)) {
        facebook_go_nuvira_apps_page(ui, about, os, 200, 600);
    }
    draw_panel(ui, about, look, 810, about._about_title_site, site_text, alpha, alpha);
    if (info_screen_faded_in(look)) {
        facebook_go_nuvira_site(ui, about, os, 200, 930);
    }
    back_from_about_setting(ui, look, ads, nav);
}

}  // namespace rafilon
