/*
 * Gives each control role its name as text and tells the roles a person can act on from those only
 * read.
 */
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
            // Button shares the final return, so the function has a result on every path.
            break;
    }
    return "button";
}

bool is_acted_on(const Control& control) {
    // The passive roles are the ones listed, so a newly added role counts as acted on unless
    // excluded here.
    return control.role != ControlRole::text && control.role != ControlRole::heading;
}

}  // namespace rafilon
