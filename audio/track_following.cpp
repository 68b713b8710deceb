// Following the background audio extension when it moves on to another track
// by itself: the surah on screen becomes the one that plays.
#include <cmath>
#include <optional>

#include "app/app.h"
#include "audio/playback.h"
#include "audio/playback_backend.h"
#include "catalogue/surah_lines.h"
#include "catalogue/surah_range.h"

namespace rafilon {

namespace {

// The extension's current index when it names a surah of the catalogue. Any
// other value would read outside the catalogue and the texts, so it is ignored.
std::optional<double> reported_surah_index(App& app) {
    const double index = app.p.audio.extaudio_get_current_selected_ii();
    const double tracks = static_cast<double>(app.g.audio_filename_arr.size());
    const bool listed = index >= 0 && index < tracks && index < surah_count;
    if (!listed || index != std::floor(index)) {
        return std::nullopt;
    }
    return index;
}

// The index read once, when it differs from the one last seen.
std::optional<double> changed_track_index(App& app) {
    if (!plays_in_background(app)) {
        return std::nullopt;
    }
    const std::optional<double> index = reported_surah_index(app);
    if (!index || *index == app.e_inner_selected_ii) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

bool e_selected_ii_is_changed(App& app) {
    return changed_track_index(app).has_value();
}

void e_audio_changed_in_background(App& app) {
    const std::optional<double> index = changed_track_index(app);
    if (!index) {
        return;
    }
    app.selected_sura_ii = *index;
    app.length = 0;
    app.e_inner_selected_ii = *index;
    app.str = update_sura_string(app, *index);
}

}  // namespace rafilon
