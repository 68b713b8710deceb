#include "screens/controls.h"

namespace rafilon {

const char* control_role_name(ControlRole role) {
    switch (role) {
        case ControlRole::toggle:
            return "toggle";
        case ControlRole::slider:
            return "slider";
        case ControlRole::text:
            return "text";
        case ControlRole::heading:
            return "heading";
        case ControlRole::button:
            break;
    }
    return "button";
}

}  // namespace rafilon
