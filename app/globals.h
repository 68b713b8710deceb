// Values shared by both engine objects (the launch screen and the main screen)
// and the track catalogue.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct Globals {
    // Ad layer: set up by the launch screen, kept for the whole run.
    double ADMOB_Initialized = 0;
    double consent_complete = 0;
    bool banner_is_bottom = true;
    double Banner_is_shown = 0;
    double Reward_is_earned = 0;
    double Intersitial_reward_earned = 0;

    // Track catalogue: entry i of both arrays belongs to surah index i.
    std::vector<std::string> audio_filename_arr;
    TextArray audio_reader_names;

    // Playback back-end flag (1 background extension, 0 none) and the
    // end-of-track mode (0 stop, 1 same again, 2 next).
    double sound_playback_in_background = 1;
    double sound_playback_proprties = 2;
};
void dump_fields(nlohmann::json& out, const Globals& globals);

}  // namespace rafilon
