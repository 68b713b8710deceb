/*
 * Holds the backdrop and the back button that screens share. Drawing the backdrop also advances
 * the angle kept in SharedLook, and a released back button takes the banner away and asks
 * Navigation for the list.
 */
#include "screens/shared_controls.h"

#include "screens/backdrop.h"
#include "screens/labels.h"

namespace rafilon {

namespace {

constexpr double back_radius = 50;
constexpr Colour back_disc = make_colour(10, 26, 47);
constexpr Colour back_rim = make_colour(212, 175, 55);

void draw_back_disc(Graphics& gfx, double x, double y) {
    gfx.draw_circle(x, y, back_radius, back_disc, 0.9, false);
    gfx.draw_circle(x, y, back_radius, back_rim, 1, true);
    // A left-pointing arrow: head and shaft.
    gfx.draw_triangle(x - 26, y, x - 4, y - 20, x - 4, y + 20, c_white, 1, false);
    gfx.draw_rectangle({x - 6, y - 6, x + 24, y + 6}, all_corners(c_white), 1, false);
}

}  // namespace

void draw_app_background(Graphics& gfx, SharedLook& look) {
    draw_mirrored_over(gfx, "menuBackSPR", 0, 0, 1.25, gfx.screen());
    // Advances per call, not by elapsed time, so a second call in a frame would double the speed;
    // a full turn takes 2880 calls.
    look._menu_rot += 0.125;
    // The star turns clockwise: drawing angles run counter-clockwise.
    gfx.draw_sprite("Sprite20_1", 0, canvas_width / 2.0, canvas_height / 2.0, 5, 5, -look._menu_rot,
                    c_white, 0.3);
}

void go_back_to_list(Ads ads, Navigation& nav) {
    remove_banner(ads);
    // This only records the request, so the current screen still finishes its frame.
    nav.navigate_to(Screen::list);
}

void draw_back_button(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav, double x,
                      double y) {
    draw_back_disc(ui.gfx, x, y);
    // The touch rectangle is the square around the disc: centred on 60, 60 it runs from 10 to 110
    // both ways.
    const ControlTouch touch =
        touch_button(ui, back_label, Rect::centred(x, y, 2 * back_radius, 2 * back_radius));
    if (touch.over) {
        ui.gfx.draw_circle(x, y, back_radius, look.labe_main_color, 0.3, false);
    }
    if (touch.released) {
        go_back_to_list(ads, nav);
    }
}

void back_from_about_setting(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav) {
    draw_back_button(ui, look, ads, nav, 60, 60);
}

}  // namespace rafilon
