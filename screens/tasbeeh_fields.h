// The counter screen's fields.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rafilon {

struct TasbeehFields {
    double _total_count_of_currrent_tasbeeh = 0;
};
void dump_fields(nlohmann::json& out, const TasbeehFields& fields);

}  // namespace rafilon
