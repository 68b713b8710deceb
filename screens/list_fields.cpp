/*
 * Defines dump_fields for ListFields from the field names listed below.
 */
#include "screens/list_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(ListFields, _xcloud, _menu_dalax, _menu_dalax2, name_of_app_title,
                    name_of_app_color, _menu_text_col_over)
}  // namespace rafilon
