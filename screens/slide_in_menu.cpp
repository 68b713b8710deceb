/*
 * Draws the reading screen's sliding panel and turns releases on it into seeking, sharing,
 * pausing, going back or stepping the sleep timer and the speed. Each frame draw_slide_in_app
 * deals first with the menu button and with a release outside, then moves the panel and draws the
 * bar, the items and the step controls from the two tables. These parts share menu.xx_slide, which
 * falls from 1000 as the panel comes in. Going back is left to the caller through MenuRequest; the
 * other actions are carried out on the MenuContext. init_slide_in_menu has to run before the first
 * draw, or the items' drawn labels are empty.
 */
#include "screens/slide_in_menu.h"

#include <algorithm>

#include "platform/utf8.h"
#include "screens/labels.h"
#include "text/arabic_numbers.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

constexpr double closed_slide = 1000;
// The panel arrives in 17 frames: 1000 - 17 * 60 = -20, where it rests because the slide moves
// only while above 0. At rest the touch zones, which end at xx_slide + 430, reach x 410.
constexpr double slide_step = 60;
constexpr double panel_width = 457, panel_height = 590;
constexpr double bar_length = 300, seek_zone_length = 500;
constexpr double bar_top = 60, bar_bottom = 70;
// The seek zone reaches above and below the drawn bar, to a finger's size.
constexpr double seek_zone_top = 20, seek_zone_bottom = 110;
constexpr Colour panel_top_colour = make_colour(52, 52, 56);
constexpr Colour bar_colour = make_colour(96, 96, 100);
constexpr Colour fill_colour = make_colour(232, 196, 104);

enum class ItemAction { share, pause, back_to_list };

struct MenuItem {
    double height;
    int icon_frame;
    // An index into MenuLabels, so below 6: init_slide_in_menu writes that entry and
    // draw_menu_item reads it.
    std::size_t label_entry;  // entry of `item`
    // Also identifies the press: touch_with matches a release to its control by label, so no two
    // controls on screen may share one.
    const char* spoken_label;
    ItemAction action;
};
// Heights must keep the zones apart: the seek zone ends at y 110, the items' targets cover 115 to
// 210, 215 to 310 and 315 to 410, and the step controls 412 to 496 and 498 to 582, within the
// panel's 590.
constexpr std::array<MenuItem, 3> menu_items = {{
    {150, 0, 1, "مشاركة النص بالكامل", ItemAction::share},
    {250, 4, 5, "ايقاف مؤقت / استئناف", ItemAction::pause},
    {350, 2, 4, "رجوع الى القائمة", ItemAction::back_to_list},
}};

void draw_panel(Graphics& gfx, const SlideInMenu& menu) {
    // Slide 940, the first frame's, gives -980 and a right edge of -523, still off the canvas; the
    // resting -20 gives -20 and 437.
    const double left = -menu.xx_slide - 40;
    // From the screen's top edge, which may lie above the canvas's.
    gfx.draw_rectangle({left, gfx.screen().top, left + panel_width, panel_height},
                       {panel_top_colour, panel_top_colour, c_black, c_black}, 0.95, false);
}

// The bar shows how far the track has played; a release in the zone, which
// starts at the bar's left end, runs 500 long and 90 tall around the bar, seeks
// in proportion.
void draw_seek_bar(Ui& ui, const SlideInMenu& menu, const MenuContext& context) {
    const double length = context.playback.length;
    const double position = e_get_positions(context.playback, context.audio).value_or(0);
    // A length of 0 leaves the bar empty instead of dividing by zero, and the clamp keeps a
    // position past the end from being drawn beyond the bar.
    const double fraction = length > 0 ? std::clamp(position / length, 0.0, 1.0) : 0;
    const double left = 50 - menu.xx_slide;
    ui.gfx.draw_rectangle({left, bar_top, left + bar_length, bar_bottom}, all_corners(bar_colour),
                          1, false);
    if (fraction > 0) {
        ui.gfx.draw_rectangle({left, bar_top, left + fraction * bar_length, bar_bottom},
                              all_corners(fill_colour), 1, false);
    }
    Control bar;
    bar.role = ControlRole::slider;
    bar.label = seek_label;
    bar.rect = {left, seek_zone_top, left + seek_zone_length, seek_zone_bottom};
    bar.value = fraction;
    if (touch_control(ui, bar).released) {
        // Past the bar's end the zone would ask for more than the track holds: seek to its end.
        const double wanted = (ui.finger.x - left) / bar_length * length;
        // At rest left is 70, so a release at x 220 gives 150 / 300, half the track, and one at x
        // 400 gives 1.1 lengths, cut to the end. The result is not negative, since a slider acts
        // only on a release strictly inside its zone.
        e_set_positions(context.audio, std::min(wanted, length));
    }
}

// The controls below the items: each tap steps the choice, the menu stays open.
enum class StepAction { sleep_timer, speed };

struct StepControl {
    double top;
    const char* spoken_label;
    StepAction action;
};
constexpr std::array<StepControl, 2> step_controls = {{
    {412, "مؤقت النوم", StepAction::sleep_timer},
    {498, "سرعة التلاوة", StepAction::speed},
}};
constexpr double step_control_height = 84;  // a finger's size

std::string step_control_text(const StepControl& control, const MenuContext& context) {
    switch (control.action) {
        case StepAction::sleep_timer:
            return sleep_timer_text(context.night.sleep);
        case StepAction::speed:
            return recitation_speed_text(context.night.recitation);
    }
    return {};
}

void draw_step_control(Ui& ui, const SlideInMenu& menu, const StepControl& control,
                       const MenuContext& context) {
    const Rect zone{0, control.top, menu.xx_slide + 430, control.top + step_control_height};
    // Drawn before the touch is handled, so a step shows its new value from the next frame.
    ui.gfx.draw_text(400, control.top + 22,
                     display_with_numbers(from_utf8(step_control_text(control, context))), 0.9, 0.9,
                     0, all_corners(c_white), 1);
    const ControlTouch touch = touch_button(ui, control.spoken_label, zone);
    if (touch.over) {
        ui.gfx.draw_rectangle(zone, all_corners(c_white), 0.3, false);
    }
    if (!touch.released) {
        return;
    }
    switch (control.action) {
        case StepAction::sleep_timer:
            step_sleep_timer(context.night.sleep, context.playback, context.audio,
                             context.night.recitation.speed);
            break;
        case StepAction::speed:
            step_recitation_speed(context.night.recitation, context.night.ini, context.audio);
            break;
    }
}

MenuRequest draw_menu_item(Ui& ui, SlideInMenu& menu, const MenuItem& menu_item,
                           const MenuContext& context) {
    const Rect zone{0, menu_item.height - 25, menu.xx_slide + 430, menu_item.height + 50};
    // Touched a little beyond the lit band, up to the next item's.
    const Rect target{zone.left, menu_item.height - 35, zone.right, menu_item.height + 60};
    ui.gfx.draw_sprite("SlideIconSPr", menu_item.icon_frame, 380, menu_item.height + 14);
    ui.gfx.draw_text(330, menu_item.height - 10, menu.item[menu_item.label_entry], 1, 1, 0,
                     all_corners(c_white), 1);
    const ControlTouch touch = touch_button(ui, menu_item.spoken_label, target);
    if (touch.over) {
        ui.gfx.draw_rectangle(zone, all_corners(c_white), 0.3, false);
    }
    if (!touch.released) {
        return MenuRequest::none;
    }
    // Closed before the action, whichever item it is. The rest of this frame still draws the other
    // controls, now with xx_slide at 1000, but none of them can act because the release is already
    // taken.
    close_slide_menu(menu);
    switch (menu_item.action) {
        case ItemAction::share:
            share_text_scr(context.share, U"مشاركة عبر ", context.raw_text);
            break;
        case ItemAction::pause:
            pause_or_resume(context.playback, context.audio, context.ads);
            break;
        case ItemAction::back_to_list:
            return MenuRequest::back_to_list;
    }
    return MenuRequest::none;
}

}  // namespace

void close_slide_menu(SlideInMenu& menu) {
    menu.slidemenu = false;
    menu.xx_slide = closed_slide;
}

void pause_or_resume(Playback& playback, ExtAudio& audio, Ads ads) {
    // Flipped first, so the test below reads the new state: true means paused.
    playback.PausePlay = !playback.PausePlay;
    if (playback.PausePlay) {
        show_admob(ads);
        e_pause(audio);
    } else {
        e_resume(audio);
    }
}

void share_text_scr(Share& share, const Text& title, const Text& text) {
    share.share_android_text(to_utf8(title), to_utf8(text));
}

void init_slide_in_menu(SlideInMenu& menu) {
    // Converted once here for drawing; touch_button keeps getting the plain label. Entries 0, 2
    // and 3 are not written.
    for (const MenuItem& menu_item : menu_items) {
        menu.item[menu_item.label_entry] = convert_to_ar_eng(from_utf8(menu_item.spoken_label));
    }
}

MenuRequest draw_slide_in_app(Ui& ui, SlideInMenu& menu, const MenuContext& context) {
    if (!menu.slidemenu) {
        ui.gfx.draw_sprite("menu_spr", 0, 20, 20);
        // The release that opens the menu is the button's alone.
        if (touch_button(ui, menu_label, {20, 20, 140, 140}).released) {
            menu.slidemenu = true;
        }
    }
    // Tested again instead of using an else, so the release that opens the menu also shows the
    // panel's first step in the same frame.
    if (!menu.slidemenu) {
        return MenuRequest::none;
    }
    // From here on text is placed by its top right corner, so the x values 330, 400 and xx_slide +
    // 430 are right edges.
    const TextAlignScope align(ui.gfx, HAlign::right, VAlign::top);
    // Tested before the panel's controls: a release outside the panel (its edges
    // included) only closes the menu.
    if (release_outside(ui, {0, 0, panel_width, panel_height})) {
        // Returns before the panel is drawn, so this frame shows neither the panel nor the menu
        // button; the button is back in the next one.
        close_slide_menu(menu);
        return MenuRequest::none;
    }
    if (menu.xx_slide > 0) {
        menu.xx_slide -= slide_step;
    }
    draw_panel(ui.gfx, menu);
    draw_seek_bar(ui, menu, context);
    MenuRequest request = MenuRequest::none;
    // Goes on after a request, so the remaining items are still declared this frame.
    for (const MenuItem& menu_item : menu_items) {
        if (draw_menu_item(ui, menu, menu_item, context) != MenuRequest::none) {
            request = MenuRequest::back_to_list;
        }
    }
    for (const StepControl& control : step_controls) {
        draw_step_control(ui, menu, control, context);
    }
    ui.gfx.draw_text(menu.xx_slide + 430, 15, context.heading, 0.75, 0.75, 0, all_corners(c_white),
                     1);
    declare_text(ui, ControlRole::heading, context.spoken_heading,
                 {0, 10, menu.xx_slide + 430, 45});
    return request;
}

}  // namespace rafilon
