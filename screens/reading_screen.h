// The reading screen: the surah's lines over the page, the ornament, the
// candle, the header, why the track cannot be heard when it cannot, and the
// slide-in menu.
#pragma once

#include <array>
#include <string>

#include "catalogue/surah_lines.h"
#include "platform/field_list.h"
#include "platform/os_services.h"
#include "screens/shared_controls.h"
#include "screens/slide_in_menu.h"
#include "screens/touch.h"
#include "screens/verse_menu.h"
#include "settings/stored_settings.h"

namespace rafilon {

#define RAFILON_READING_SCREEN_FIELDS(FIELD)                                              \
    FIELD(int, selected_sura_ii, -1) /* surah index on screen; -1 until one is opened */  \
    FIELD(Colour, _textcol1, make_colour(62, 39, 17))  /* surah text, top of each line */ \
    FIELD(Colour, _textcol2, make_colour(110, 62, 20)) /* bottom of each line; header */  \
    FIELD(double, bac_alphh_mask_sc, 0)                /* the pulsing mask's alpha */     \
    FIELD(bool, mask_active, false)                    /* set while the mask fades */     \
    FIELD(double, angle, 0)                            /* the ornament's angle */         \
    FIELD(bool, candle_active, false)                  /* set while the flame shrinks */  \
    FIELD(double, candlesc, 0)                         /* the flame's flicker amount */   \
    FIELD(int, candle_spedo_timer, 0)                  /* frames since the last pick */   \
    FIELD(double, candle_spedo, 0.05)                  /* the flicker's step a frame */   \
    FIELD(int, candle_dir, 1)                          /* the flame's lean, -1 or 1 */

struct ReadingScreen {
    RAFILON_READING_SCREEN_FIELDS(RAFILON_DECLARE_FIELD)
    SlideInMenu menu;
    VerseMenu verse_menu;
};

// The candle's first flicker step is picked from one set at start-up; every
// later one from the other.
inline constexpr std::array<double, 5> candle_first_speeds = {0.05, 0.1, 0.001, 0.02, 0.006};
inline constexpr std::array<double, 5> candle_speeds = {0.05, 0.1, 0.04, 0.02, 0.06};

// The start-up picks of the candle's step and lean.
void init_candle(ReadingScreen& reading, OsServices& os);

// The verse being recited, as the reading screen marks it, and what a tap on a
// line works on.
struct VerseView {
    int verse_now = -1;  // -1: no times known
    bool times_known = false;
    bool tap_still = false;  // the text has not moved since the press
    VerseRepeat& repeat;
};

// What the reading screen shows and works on, besides itself.
struct ReadingContext {
    SharedLook& look;
    const StoredSettings& settings;
    const SurahLines& lines;
    AdNetwork& ads_network;
    OsServices& os;
    MenuContext menu;
    VerseView verses;
};

// What the reader asked for on the reading screen that reaches beyond it.
struct ReadingRequest {
    MenuRequest menu = MenuRequest::none;
    VerseRequest verse;
};

ReadingRequest draw_reading_screen(Ui& ui, ReadingScreen& reading, double y_slide,
                                   const ReadingContext& context);

}  // namespace rafilon
