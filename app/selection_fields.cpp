/*
 * Defines dump_fields for SelectionFields, writing its five members as JSON.
 */
#include "app/selection_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(SelectionFields, state, selected_sura_ii, selected_reader_i,
                    tmp_selected_reader_i, str)
}  // namespace rafilon
