// Following the background audio extension when it moves on to another track
// by itself.
#pragma once

#include <cstddef>
#include <optional>

#include "audio/playback.h"

namespace rafilon {

// The surah index the player has moved on to by itself, read once when it
// differs from the one last seen; the facade then takes it as seen.
std::optional<int> e_audio_changed_in_background(Playback& playback, ExtAudio& audio,
                                                 std::size_t track_count);

}  // namespace rafilon
