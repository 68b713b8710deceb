/*
 * Defines dump_fields from a list of names: a field added to TasbeehFields must be named here too
 * to be dumped.
 */
#include "screens/tasbeeh_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(TasbeehFields, _tasbeeh_title, _tasbeeh_count, _const_tasbeeh_length,
                    _total_count_of_tasbeehat, _auto_tsbeeh, _auto_tsbeeh_timer,
                    _auto_tsbeeh_timer_interval, _total_count_of_currrent_tasbeeh, _current_stage,
                    _tasbeeh_is_finish, _xx_end_tasbeeh, _yy_slide_tasbeeh)
}  // namespace rafilon
