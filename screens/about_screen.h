// The about screen with its link buttons, and the fade-in the about and
// settings screens share.
#pragma once

#include <string>

#include "ads/ad_layer.h"
#include "platform/field_list.h"
#include "platform/os_services.h"
#include "screens/navigation.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

#define RAFILON_ABOUT_SCREEN_FIELDS(FIELD)                                                  \
    FIELD(Text, _about_title, {})                      /* the credit line with the years */ \
    FIELD(Text, _about_title_site, {})                 /* the second frame's text */        \
    FIELD(Text, _title_about, {})                      /* the credit line */                \
    FIELD(Text, _title_current_year, {})               /* the year of start-up */           \
    FIELD(Colour, color_black, make_colour(6, 20, 18)) /* the frames' fill */               \
    FIELD(std::string, _fb_url_nuvira_apps_site, {})   /* the maker's apps page */          \
    FIELD(std::string, _fb_url_nuvira_site, {})        /* the maker's own page */

struct AboutScreen {
    RAFILON_ABOUT_SCREEN_FIELDS(RAFILON_DECLARE_FIELD)
    std::string spoken_credit;  // _about_title in reading order
};

// The maker's credit and pages, settings of the build.
extern const char* const maker_name;
extern const char* const maker_apps_page_url;
extern const char* const maker_page_url;

// The about screen's texts and addresses, made at start-up from the year.
void init_about_screen(AboutScreen& about, int year);

// Raises the shared fade-in by 0.05 a frame until it reaches 1.
void fade_in_info_screen(SharedLook& look);
bool info_screen_faded_in(const SharedLook& look);
void facebook_go_nuvira_apps_page(Ui& ui, const AboutScreen& about, OsServices& os, double x,
                                  double y);
void facebook_go_nuvira_site(Ui& ui, const AboutScreen& about, OsServices& os, double x, double y);

void draw_about_screen(Ui& ui, const AboutScreen& about, SharedLook& look, OsServices& os, Ads ads,
                       Navigation& nav);

}  // namespace rafilon
