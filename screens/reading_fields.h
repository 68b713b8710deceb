// The reading screen's and the slide-in menu's fields.
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct ReadingFields {
    Colour _textcol1 = make_colour(62, 39, 17);   // surah text, top of each line
    Colour _textcol2 = make_colour(110, 62, 20);  // surah text, bottom of each line; the header
    double bac_alphh_mask_sc = 0;                 // pulsing mask
    double mask_active = 0;
    double angle = 0;  // the ornament's angle
    double candle_active = 0;
    double candlesc = 0;
    double candle_spedo_timer = 0;
    double candle_spedo = 0.05;
    double candle_dir = 1;
    double slidemenu = 0;      // 1 while the slide-in menu is open
    double xx_slide = 1000;    // the menu panel's slide position
    std::array<Text, 6> item;  // menu labels in entries 1, 4 and 5
};
void dump_fields(nlohmann::json& out, const ReadingFields& fields);

}  // namespace rafilon
