/*
 * Defines dump_fields for PlaybackFields, writing its six members as JSON.
 */
#include "audio/playback_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(PlaybackFields, length, PausePlay, e_inner_selected_ii, is_stopped_timer, snd,
                    a)
}  // namespace rafilon
