// Following the background audio extension when it moves on to another track
// by itself.
#include <cmath>

#include "audio/track_following.h"
#include "catalogue/surah_range.h"

namespace rafilon {

std::optional<int> e_audio_changed_in_background(Playback& playback, ExtAudio& audio,
                                                 std::size_t track_count) {
    // The extension's index is outside input: any value that is not a surah of
    // the catalogue would read outside the catalogue and the texts.
    const double index = audio.extaudio_get_current_selected_ii();
    const bool listed = index >= 0 && index < static_cast<double>(track_count) &&
                        index < surah_count && index == std::floor(index);
    if (!listed || static_cast<int>(index) == playback.e_inner_selected_ii) {
        return std::nullopt;
    }
    playback.length = 0;
    playback.e_inner_selected_ii = static_cast<int>(index);
    return playback.e_inner_selected_ii;
}

}  // namespace rafilon
