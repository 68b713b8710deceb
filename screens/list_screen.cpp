#include "screens/list_screen.h"

#include "platform/utf8.h"
#include "screens/backdrop.h"
#include "screens/labels.h"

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

// The frame's corner ornaments are centred this far in from the screen's edges
// (stretched with the border); the divider's picture has its top left here.
constexpr double corner_inset = 14;
constexpr double divider_x = 36, divider_y = 1072;

// Draws one drifting cloud at X and moves it right; past the screen's right
// edge it starts over beyond its left one.
void drift(Graphics& gfx, double& x, double y) {
    gfx.draw_sprite("Sprite19", 0, x, y);
    x += 1;
    const Rect& screen = gfx.screen();
    if (x > screen.right + (drift_end - canvas_width)) {
        x = screen.left + drift_restart;
    }
}

// Shading and a gilt border at the screen's edges, and the divider above the
// menu buttons.
void draw_frame(Graphics& gfx) {
    if (screen_is_canvas(gfx)) {
        gfx.draw_sprite("Sprite20_2", 0, 0, 0);
        return;
    }
    draw_to_screen_edges(gfx, "frame_shade");
    const Rect& screen = gfx.screen();
    const double dx = corner_inset * (screen.right - screen.left) / canvas_width;
    const double dy = corner_inset * (screen.bottom - screen.top) / canvas_height;
    for (const double x : {screen.left + dx, screen.right - dx}) {
        for (const double y : {screen.top + dy, screen.bottom - dy}) {
            gfx.draw_sprite("frame_corner", 0, x, y);
        }
    }
    gfx.draw_sprite("frame_divider", 0, divider_x, divider_y);
}

void draw_drifting_decorations(Graphics& gfx, ListScreen& list, SharedLook& look) {
    gfx.draw_sprite_tiled("_cloud_spr", 0, look._xcloud, 0, 1, 2.22);
    look._xcloud += 0.5;
    drift(gfx, list._menu_dalax, upper_drift_y);
    drift(gfx, list._menu_dalax2, lower_drift_y);
    draw_frame(gfx);
}

void draw_header(Ui& ui, const ListScreen& list) {
    ui.gfx.draw_sprite("Sprite20", 0, canvas_width / 2.0, 110);
    const TextAlignScope align(ui.gfx, HAlign::centre, VAlign::middle);
    ui.gfx.draw_text(canvas_width / 2.0, 110, list.name_of_app_title, 1.5, 1.5, 0,
                     all_corners(list.name_of_app_color), 1);
    declare_text(ui, ControlRole::heading, app_title_text,
                 Rect::centred(canvas_width / 2.0, 110, 300, 80));
}

// A menu button: a frame of menu_ico in a 175 x 175 hit square. True on a release
// inside; a drag does not stop it.
bool menu_button(Ui& ui, const SharedLook& look, const char* label, double x, double y,
                 int icon_frame) {
    const ControlTouch touch = touch_button(ui, label, Rect::centred(x, y, menu_size, menu_size));
    if (touch.over) {
        ui.gfx.draw_sprite("menu_ico", icon_frame, x, y, 0.9, 0.9, 3, look._menu_text_col_over, 1);
    } else {
        ui.gfx.draw_sprite("menu_ico", icon_frame, x, y);
    }
    return touch.released;
}

// A button of the grid whose first cell is centred on (x, y) before scrolling:
// two columns, cell CELL counted row by row. True on a tap.
bool grid_button(Ui& ui, const SharedLook& look, const DragScroll& scroll, const std::string& label,
                 const Text& title, std::size_t cell, double x, double y) {
    const double cx = x + column_pitch * static_cast<double>(cell % 2);
    const double cy = y + scroll._y_slide + row_pitch * static_cast<double>(cell / 2);
    if (cy <= band_top || cy >= band_bottom) {
        return false;
    }
    ui.gfx.draw_sprite("buttonSPR", 0, cx, cy);
    const ControlTouch touch = touch_tap(
        ui, label, Rect::centred(cx, cy, button_width, button_height), slide_can_touch(scroll));
    ui.gfx.draw_text(cx, cy - 25, title, title_scale, title_scale, 0,
                     all_corners(touch.over ? look._menu_text_col_over : title_colour), 1);
    return touch.released;
}

}  // namespace

std::optional<int> draw_sura_list(Ui& ui, const SharedLook& look, const DragScroll& scroll,
                                  const TrackList& tracks, double x, double y) {
    std::optional<int> opened;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        if (grid_button(ui, look, scroll, to_utf8(track.spoken_title), track.title, i, x, y)) {
            opened = track.surah_index;
        }
    }
    return opened;
}

void button_setting(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y) {
    if (menu_button(ui, look, settings_label, x, y, 3)) {
        nav.navigate_to(Screen::setting);
    }
}

void button_about(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y) {
    if (menu_button(ui, look, about_label, x, y, 1)) {
        nav.navigate_to(Screen::about);
    }
}

void button_share(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y) {
    if (menu_button(ui, look, reader_chooser_label, x, y, 2)) {
        nav.navigate_to(Screen::select_reader);
    }
}

ListChoice draw_list_screen(Ui& ui, ListScreen& list, SharedLook& look, const DragScroll& scroll,
                            const TrackList& tracks, const std::optional<ResumeOffer>& offer,
                            Ads ads, Navigation& nav) {
    constexpr double grid_x = 190, grid_y = 300;
    hide_banner(ads);
    draw_app_background(ui.gfx, look);
    draw_drifting_decorations(ui.gfx, list, look);
    ListChoice choice;
    choice.opened = draw_sura_list(ui, look, scroll, tracks, grid_x, grid_y);
    // The offer takes the free cell after the last surah.
    choice.resumed = offer && grid_button(ui, look, scroll, offer->label, offer->title,
                                          tracks.size(), grid_x, grid_y);
    button_setting(ui, look, nav, 150, 1180);
    button_about(ui, look, nav, 380, 1180);
    button_share(ui, look, nav, 600, 1180);
    draw_header(ui, list);
    return choice;
}

}  // namespace rafilon
