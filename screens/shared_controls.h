// What several screens share: their look (the turning background, the drifting
// clouds, the fade-in, the highlight colours) and the back button.
#pragma once

#include "ads/ad_layer.h"
#include "platform/field_list.h"
#include "platform/graphics.h"
#include "screens/navigation.h"
#include "screens/touch.h"

namespace rafilon {

#define RAFILON_SHARED_LOOK_FIELDS(FIELD)                                                      \
    FIELD(double, _menu_rot, 0)    /* angle of the shared background's turning star */         \
    FIELD(double, _xcloud, 0)      /* cloud layer offset (list and reading screen) */          \
    FIELD(double, nuvira_alpha, 0) /* fade-in shared by the about and settings screens */      \
    FIELD(Colour, labe_main_color, make_colour(212, 175, 55))     /* frames, back highlight */ \
    FIELD(Colour, _menu_text_col_over, make_colour(236, 184, 64)) /* touched controls */

struct SharedLook {
    RAFILON_SHARED_LOOK_FIELDS(RAFILON_DECLARE_FIELD)
};

void draw_app_background(Graphics& gfx, SharedLook& look);
// The round back button centred at (x, y): a release in its square hides the
// banner and asks for the list.
// What every back button of the info screens does: the banner goes, the list comes.
void go_back_to_list(Ads ads, Navigation& nav);
void draw_back_button(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav, double x, double y);
void back_from_about_setting(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav);

}  // namespace rafilon
