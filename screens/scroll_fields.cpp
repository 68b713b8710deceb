/*
 * Defines the JSON state dump of ScrollFields from the fields listed here.
 */
#include "screens/scroll_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(ScrollFields, ytem, _y_slide, drag_x, verifica, can_click, limite_abajo,
                    _menu_rot)
}  // namespace rafilon
