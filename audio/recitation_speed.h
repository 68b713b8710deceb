// The speed the recitation plays at, kept from one launch to the next in the
// data folder's "playback.ini" (section "speed", key "v").
#pragma once

#include <string>

#include "platform/ext_audio.h"
#include "platform/field_list.h"
#include "platform/ini_store.h"

namespace rafilon {

#define RAFILON_RECITATION_SPEED_FIELDS(FIELD) \
    FIELD(double, speed, 1) /* one of 0.75, 0.9, 1, 1.1, 1.25 */

struct RecitationSpeed {
    RAFILON_RECITATION_SPEED_FIELDS(RAFILON_DECLARE_FIELD)
};

// The stored speed, 1 when the file holds none of the speeds offered; the
// player is set to it.
void read_recitation_speed(RecitationSpeed& recitation, IniStore& ini, ExtAudio& audio);
// The next speed of the cycle 1, 1.1, 1.25, 0.75, 0.9: kept and sent to the player.
void step_recitation_speed(RecitationSpeed& recitation, IniStore& ini, ExtAudio& audio);
// What the speed control shows: its label and the speed in Arabic-Indic digits.
std::string recitation_speed_text(const RecitationSpeed& recitation);

}  // namespace rafilon
