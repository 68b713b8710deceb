/*
 * Runs a small pop-up menu for one verse, from opening through taps to closing. init_verse_menu
 * builds the labels that drawing later reads, so it has to run first. open_verse_menu records the
 * line and verse, and draw_verse_menu, called in each frame, places the panel, tests the rows and
 * returns a request. Stepping the repeat count is handled here on the shared VerseRepeat, while
 * playing and sharing are handed back to the caller. Closing resets line and verse to -1.
 */
#include "screens/verse_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/utf8.h"
#include "screens/labels.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

constexpr double panel_left = 130, panel_right = 590;
constexpr double row_height = 72, panel_padding = 10, gap_to_line = 6;
constexpr double lowest_bottom = 1170;  // above the banner
constexpr Colour panel_top_colour = make_colour(52, 52, 56);
constexpr Colour gilt = make_colour(212, 175, 55);
constexpr Colour icon_ground = make_colour(20, 73, 62);
constexpr Colour icon_gold = make_colour(242, 210, 122);
constexpr int play_icon = 1, share_icon = 0;

// Wider than VerseAction: repeat is settled inside the menu, so it has no counterpart in the
// request.
enum class ItemAction { play_from, repeat, share };
struct VerseItem {
    const char* label;
    ItemAction action;
};
// The order is relied on twice: play_from stands first so that it can be skipped by starting at
// entry 1, and verse_menu_items holds the labels at the same indices.
constexpr std::array<VerseItem, 3> verse_items = {{
    {play_from_verse_label, ItemAction::play_from},
    {repeat_verse_label, ItemAction::repeat},
    {share_verse_label, ItemAction::share},
}};

// Below the line, or above it where the panel would not fit below.
Rect panel_rect(const VerseMenuView& view, std::size_t rows) {
    // Three rows give 3 * 72 + 20 = 236, two give 164. With line_bottom 930 the top is 936: three
    // rows would end at 1172, past 1170, and go above the line, while two end at 1100 and stay
    // below.
    const double height = static_cast<double>(rows) * row_height + 2 * panel_padding;
    double top = view.line_bottom + gap_to_line;
    if (top + height > lowest_bottom) {
        top = view.line_top - gap_to_line - height;
    }
    return {panel_left, top, panel_right, top + height};
}

// The repeat item's icon: the number of plays in a gilt ring.
void draw_plays_badge(Graphics& gfx, double x, double y, int plays) {
    gfx.draw_circle(x, y, 29, icon_ground, 0.35, false);
    gfx.draw_circle(x, y, 29, gilt, 1, true);
    const TextAlignScope centred(gfx, HAlign::centre, VAlign::middle);
    gfx.draw_text(x, y, from_utf8(std::to_string(plays)), 0.9, 0.9, 0, all_corners(icon_gold), 1);
}

// One item, which acts on a tap (TAP_STILL: the text has not moved since the
// press); the repeat item steps REPEAT's plays, and is listed and drawn with the
// count it then has.
bool draw_item(Ui& ui, const VerseMenu& menu, std::size_t entry, const Rect& row,
               VerseRepeat& repeat, bool tap_still) {
    const VerseItem& item = verse_items[entry];
    const bool repeats = item.action == ItemAction::repeat;
    Control control;
    control.label = item.label;
    control.rect = row;
    const ControlTouch touch = touch_tap(ui, control, tap_still);
    if (repeats) {
        if (touch.released) {
            // Stepped before the value is listed and the badge drawn, so both show the new count
            // in the frame of the tap.
            repeat.repeat_plays = next_repeat_plays(repeat.repeat_plays);
        }
        // back() is the entry the touch call has just listed, so no other control may be declared
        // between that call and this line.
        ui.controls.back().value = repeat.repeat_plays;
    }
    if (touch.over) {
        ui.gfx.draw_rectangle(row, all_corners(c_white), 0.3, false);
    }
    const double icon_x = row.right - 48, middle = (row.top + row.bottom) / 2;
    if (repeats) {
        draw_plays_badge(ui.gfx, icon_x, middle, repeat.repeat_plays);
    } else {
        const int icon = item.action == ItemAction::play_from ? play_icon : share_icon;
        ui.gfx.draw_sprite("SlideIconSPr", icon, icon_x, middle);
    }
    // The text ends 96 units left of the row's right edge: 48 to the icon's centre and 48 more to
    // clear it.
    const TextAlignScope right(ui.gfx, HAlign::right, VAlign::middle);
    ui.gfx.draw_text(icon_x - 48, middle, menu.verse_menu_items[entry], 0.9, 0.9, 0,
                     all_corners(c_white), 1);
    return touch.released;
}

}  // namespace

void init_verse_menu(VerseMenu& menu) {
    // Clearing first keeps a second call from appending the labels again, which would break the
    // match with verse_items.
    menu.verse_menu_items.clear();
    for (const VerseItem& item : verse_items) {
        menu.verse_menu_items.push_back(convert_to_ar_eng(from_utf8(item.label)));
    }
}

void open_verse_menu(VerseMenu& menu, VerseRepeat& repeat, int line, int verse) {
    // The verse is chosen for repeating on opening, before any item is tapped; the repeat item
    // then has just the number of plays to change.
    choose_repeat_verse(repeat, verse);
    menu.verse_menu_open = true;
    menu.verse_menu_line = line;
    menu.verse_menu_verse = verse;
}

void close_verse_menu(VerseMenu& menu) {
    menu.verse_menu_open = false;
    menu.verse_menu_line = -1;
    menu.verse_menu_verse = -1;
}

VerseRequest draw_verse_menu(Ui& ui, VerseMenu& menu, VerseRepeat& repeat,
                             const VerseMenuView& view) {
    if (!menu.verse_menu_open) {
        return {};
    }
    // Without verse times the play item is left out, but entry still counts from the full table,
    // so labels and actions stay matched.
    const std::size_t first = view.can_play ? 0 : 1;
    const Rect panel = panel_rect(view, verse_items.size() - first);
    // Tested before the rows so that a tap outside is used up here and controls declared later in
    // the frame do not act on it. A drag skips the test and leaves its release untaken. A tap on
    // the padding closes nothing and hits no row.
    if (view.tap_still && release_outside(ui, panel)) {
        close_verse_menu(menu);
        return {};
    }
    ui.gfx.draw_roundrect(panel, 22, {panel_top_colour, panel_top_colour, c_black, c_black}, 1,
                          false);
    ui.gfx.draw_roundrect(panel, 22, all_corners(gilt), 0.8, true);
    // The verse is copied now because closing below resets verse_menu_verse to -1 before the
    // request is returned.
    VerseRequest request{VerseAction::none, menu.verse_menu_verse};
    for (std::size_t entry = first; entry < verse_items.size(); ++entry) {
        const double top =
            panel.top + panel_padding + static_cast<double>(entry - first) * row_height;
        const Rect row{panel.left, top, panel.right, top + row_height};
        if (!draw_item(ui, menu, entry, row, repeat, view.tap_still)) {
            continue;
        }
        switch (verse_items[entry].action) {
            case ItemAction::play_from:
                request.action = VerseAction::play_from;
                break;
            // draw_item has already stepped the plays. The request stays none, so the menu remains
            // open for further taps.
            case ItemAction::repeat:
                break;
            case ItemAction::share:
                request.action = VerseAction::share;
                break;
        }
    }
    if (request.action != VerseAction::none) {
        close_verse_menu(menu);
    }
    return request;
}

}  // namespace rafilon
