/*
 * Links the desktop's media controls to the reading screen in both directions. Commands are taken
 * at the start of a step and turned into the same calls the app's own controls use; after drawing,
 * a fresh MediaState is built and published only if it differs from the last one sent, kept in
 * media_published.
 */
#include "app/media_session.h"

#include <algorithm>

#include "app/surah_session.h"
#include "catalogue/surah_range.h"
#include "catalogue/surah_texts.h"
#include "platform/utf8.h"

namespace rafilon {

namespace {

bool playing_now(App& app) {
    // An unknown player state counts as not playing, and PausePlay overrides a player that still
    // reports sound.
    return e_is_playing(app.playback, app.p.audio).value_or(false) && !app.playback.PausePlay;
}

void open_neighbour(App& app, int step) {
    const int next = app.reading.selected_sura_ii + step;
    // At either end of the list there is no track to find, and the current surah stays.
    if (track_of(app.catalogue.tracks, next) != nullptr) {
        open_sura(app, next);
    }
}

void apply(App& app, const MediaCommand& command) {
    switch (command.action) {
        case MediaAction::play:
            // pause_or_resume is a toggle, so without this test a play command would pause a surah
            // already playing.
            if (app.playback.PausePlay) {
                pause_or_resume(app.playback, app.p.audio, app.ads());
            }
            break;
        case MediaAction::pause:
            if (!app.playback.PausePlay) {
                pause_or_resume(app.playback, app.p.audio, app.ads());
            }
            break;
        case MediaAction::toggle:
            pause_or_resume(app.playback, app.p.audio, app.ads());
            break;
        case MediaAction::next:
        case MediaAction::previous:
            open_neighbour(app, command.action == MediaAction::next ? 1 : -1);
            break;
        case MediaAction::seek_to:
            e_set_positions(app.p.audio, std::max(0.0, command.position));
            break;
    }
}

MediaState state_now(App& app) {
    MediaState state;
    const Track* track = track_of(app.catalogue.tracks, app.reading.selected_sura_ii);
    if (app.nav.state != Screen::show || track == nullptr) {
        return state;
    }
    state.active = true;
    state.track = track->surah_index;
    state.title = to_utf8(get_sura_name(first_surah_number + track->surah_index));
    const auto& names = app.catalogue.spoken_reader_names;
    if (track->reader_index >= 0 && static_cast<std::size_t>(track->reader_index) < names.size()) {
        state.artist = names[static_cast<std::size_t>(track->reader_index)];
    }
    // A length of 1 or less means it is not known yet and is published as 0.
    state.length = app.playback.length > 1 ? app.playback.length : 0;
    state.position = e_get_positions(app.playback, app.p.audio).value_or(0);
    state.playing = playing_now(app);
    state.rate = app.recitation.speed;
    return state;
}

}  // namespace

void take_media_commands(App& app) {
    const std::vector<MediaCommand> commands = app.p.media.take_commands();
    // Tested after the commands are taken, so those asked for on another screen or under an ad are
    // dropped here.
    if (app.nav.state != Screen::show || app.p.ads.covers_screen()) {
        return;
    }
    for (const MediaCommand& command : commands) {
        apply(app, command);
    }
}

void publish_media_state(App& app) {
    const MediaState state = state_now(app);
    if (state != app.media_published) {
        app.media_published = state;
        app.p.media.publish(state);
    }
}

}  // namespace rafilon
