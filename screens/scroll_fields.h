// The drag scroll shared by every screen, and the shared background's angle.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rafilon {

struct ScrollFields {
    double ytem = 300;        // scroll position
    double _y_slide = 0;      // content offset added to every scrolled item
    double drag_x = 0;        // raw y last taken into the scroll position
    double verifica = 1;      // 1 while springing back
    double can_click = 0;     // content offset when the finger last went down
    double limite_abajo = 0;  // scroll limit, set by the step call every frame
    double _menu_rot = 0;     // angle of the shared background's decoration
};
void dump_fields(nlohmann::json& out, const ScrollFields& fields);

}  // namespace rafilon
