// The surah list screen's fields.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct ListFields {
    double _xcloud = 0;         // cloud layer offset (also advanced by the reading screen)
    double _menu_dalax = 0;     // first drifting decoration
    double _menu_dalax2 = 600;  // second drifting decoration
    Text name_of_app_title;     // the app title as a display string
    Colour name_of_app_color = make_colour(232, 196, 104);
    Colour _menu_text_col_over = make_colour(236, 184, 64);  // highlight of touched controls
};
void dump_fields(nlohmann::json& out, const ListFields& fields);

}  // namespace rafilon
