/*
 * Names every field of Globals for its JSON state dump; a field added to the struct must be listed
 * here to be dumped.
 */
#include "app/globals.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(Globals, ADMOB_Initialized, consent_complete, banner_is_bottom, Banner_is_shown,
                    Reward_is_earned, Intersitial_reward_earned, audio_filename_arr,
                    audio_reader_names, sound_playback_in_background, sound_playback_proprties)
}  // namespace rafilon
