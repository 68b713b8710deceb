// The prayer-bead counter's fields.
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct TasbeehFields {
    std::array<Text, 3> _tasbeeh_title;  // the phrase of each stage
    std::array<double, 3> _tasbeeh_count{34, 33, 33};
    double _const_tasbeeh_length = 100;    // counts in one cycle
    double _total_count_of_tasbeehat = 0;  // cycles completed
    bool _auto_tsbeeh = false;
    double _auto_tsbeeh_timer = 0;
    double _auto_tsbeeh_timer_interval = 50;
    double _total_count_of_currrent_tasbeeh = 0;  // counts in the current cycle
    double _current_stage = 0;
    bool _tasbeeh_is_finish = false;
    double _xx_end_tasbeeh = 0;    // stage buttons' horizontal offset
    double _yy_slide_tasbeeh = 0;  // tiled background's vertical offset
};
void dump_fields(nlohmann::json& out, const TasbeehFields& fields);

}  // namespace rafilon
