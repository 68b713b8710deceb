// The reading screen's slide-in menu: seek, share, pause and resume, back to the
// list, and the sleep timer's and the speed's controls, which step in place.
#pragma once

#include <array>
#include <string>

#include "ads/ad_layer.h"
#include "audio/playback.h"
#include "audio/recitation_speed.h"
#include "audio/sleep_timer.h"
#include "platform/field_list.h"
#include "platform/share.h"
#include "screens/touch.h"

namespace rafilon {

using MenuLabels = std::array<Text, 6>;

#define RAFILON_SLIDE_IN_MENU_FIELDS(FIELD)                        \
    FIELD(bool, slidemenu, false) /* set while the menu is open */ \
    FIELD(double, xx_slide, 1000) /* the panel's slide position */ \
    FIELD(MenuLabels, item, {})   /* labels in entries 1, 4 and 5 */

struct SlideInMenu {
    RAFILON_SLIDE_IN_MENU_FIELDS(RAFILON_DECLARE_FIELD)
};

// What the reader asked for that reaches beyond the menu.
enum class MenuRequest { none, back_to_list };

// What the night-listening controls work on.
struct NightListening {
    SleepTimer& sleep;
    RecitationSpeed& recitation;
    IniStore& ini;  // where the speed is kept
};

// What the menu works on, besides itself.
struct MenuContext {
    Playback& playback;
    ExtAudio& audio;
    Ads ads;
    Share& share;
    const Text& heading;  // the surah's title, " - " and the app title, a display string
    const std::string& spoken_heading;  // the same in reading order
    const Text& raw_text;               // the surah's text, which the share item sends
    NightListening night;
};

// Makes the items' labels.
void init_slide_in_menu(SlideInMenu& menu);
// The menu button and, while the menu is open, the panel with its seek bar and
// items; the last thing the reading screen draws.
MenuRequest draw_slide_in_app(Ui& ui, SlideInMenu& menu, const MenuContext& context);
// Closes the menu at once.
void close_slide_menu(SlideInMenu& menu);
// The pause item: pauses (with an interstitial ad) or resumes the recitation.
void pause_or_resume(Playback& playback, ExtAudio& audio, Ads ads);
// Hands the heading and the raw text to the system's share sheet; returns at once.
void share_text_scr(Share& share, const Text& title, const Text& text);

}  // namespace rafilon
