/*
 * Defines the JSON state dump of ReadingFields; a field missing from this list stays out of the
 * dump.
 */
#include "screens/reading_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(ReadingFields, _textcol1, _textcol2, bac_alphh_mask_sc, mask_active, angle,
                    candle_active, candlesc, candle_spedo_timer, candle_spedo, candle_dir,
                    slidemenu, xx_slide, item)
}  // namespace rafilon
