// The settings, reader selection and about screens' fields.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct InfoFields {
    Text settingTitle, select_reader_Title;
    Text _about_title, _about_title_site, _title_about, _title_current_year;
    double nuvira_alpha = 0;  // fade-in shared by the about and settings screens
    Colour color_black = make_colour(6, 20, 18);
    Colour labe_main_color = make_colour(212, 175, 55);
    std::string _fb_url_nuvira_apps_site;
    std::string _fb_url_nuvira_site;
};
void dump_fields(nlohmann::json& out, const InfoFields& fields);

}  // namespace rafilon
