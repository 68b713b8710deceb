// Screen and selection: which screen is up, which surah and reciter are chosen.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/screen_state.h"
#include "platform/types.h"

namespace rafilon {

struct SelectionFields {
    Screen state = Screen::list;
    double selected_sura_ii = -1;      // surah index on the reading screen; -1 until one is opened
    double selected_reader_i = 0;      // reader index of the chosen reciter
    double tmp_selected_reader_i = 0;  // adopted into selected_reader_i by the list
    Text str;                          // raw text of the surah whose lines are prepared
};
void dump_fields(nlohmann::json& out, const SelectionFields& fields);

}  // namespace rafilon
