// The verse menu: a small panel over the text, by the line a tap chose, for the
// verse that line stands for: play from it, repeat it, share it.
#pragma once

#include "audio/verse_repeat.h"
#include "platform/field_list.h"
#include "platform/types.h"
#include "screens/touch.h"

namespace rafilon {

#define RAFILON_VERSE_MENU_FIELDS(FIELD)                                                \
    FIELD(bool, verse_menu_open, false)    /* set while the menu is shown */            \
    FIELD(int, verse_menu_verse, -1)       /* the verse it is for; 0 the basmala */     \
    FIELD(int, verse_menu_line, -1)        /* the line it was opened on and stays by */ \
    FIELD(TextArray, verse_menu_items, {}) /* the items' labels, display strings */

struct VerseMenu {
    RAFILON_VERSE_MENU_FIELDS(RAFILON_DECLARE_FIELD)
};

// What the reader asked of a verse that reaches beyond the menu.
enum class VerseAction { none, play_from, share };
struct VerseRequest {
    VerseAction action = VerseAction::none;
    int verse = -1;
};

// What the menu shows besides itself.
struct VerseMenuView {
    bool can_play = false;                 // the verse times are known
    double line_top = 0, line_bottom = 0;  // where its line is drawn
    bool tap_still = false;                // the text has not moved since the press
};

// Makes the items' labels.
void init_verse_menu(VerseMenu& menu);
// Opens the menu on LINE for VERSE, which becomes the verse to repeat.
void open_verse_menu(VerseMenu& menu, VerseRepeat& repeat, int line, int verse);
void close_verse_menu(VerseMenu& menu);
// The open menu's panel and items; the repeat item steps REPEAT's plays. A tap
// outside the panel (not a drag) closes it, as do playing and sharing.
VerseRequest draw_verse_menu(Ui& ui, VerseMenu& menu, VerseRepeat& repeat,
                             const VerseMenuView& view);

}  // namespace rafilon
