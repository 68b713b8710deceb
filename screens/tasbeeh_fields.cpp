#include "screens/tasbeeh_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(TasbeehFields, _total_count_of_currrent_tasbeeh)
}  // namespace rafilon
