/*
 * Ties the catalogue, player, scroll, ads and navigation together at the moments a surah is
 * opened, followed and left. open_sura starts playback and asks for the reading screen;
 * follow_playback then polls the player in a fixed order; back_to_list stops it. The selected
 * index and the prepared lines change together, so text and recitation stay on the same surah.
 */
#include "app/surah_session.h"

#include "app/resume_session.h"
#include "audio/end_of_playback.h"
#include "audio/track_following.h"
#include "platform/utf8.h"

namespace rafilon {

namespace {

// Keeps the raw surah text in lines.str, which verse sharing reads later.
void prepare_lines(App& app, int sura_index) {
    SurahLines& lines = app.catalogue.lines;
    lines.str = update_sura_string(lines, app.settings._size_of_text, sura_index);
}

}  // namespace

void open_sura(App& app, int sura_index) {
    app.reading.selected_sura_ii = sura_index;
    slide_ini(app.scroll);
    // A pause left over from the previous surah would keep the end check from counting and the
    // sleep timer from running.
    app.playback.PausePlay = false;
    prepare_lines(app, sura_index);
    e_play(app.playback, app.p.audio, app.catalogue.tracks, sura_index);
    show_banner(app.ads());
    app.nav.navigate_to(Screen::show);
}

void follow_playback(App& app) {
    // Comes first because position and playing state read as none while the length is 1 or less.
    e_length(app.playback, app.p.audio);
    if (const auto moved_to =
            e_audio_changed_in_background(app.playback, app.p.audio, app.catalogue.tracks.size())) {
        app.reading.selected_sura_ii = *moved_to;
        prepare_lines(app, *moved_to);
    }
    // This sends the mode worked out in the previous frame; the check below sets the next one.
    e_send_to_java(app.playback, app.p.audio);
    // While the sleep timer waits for the end of the surah, the player stops there.
    const bool stop_at_end = app.sleep.sleep_timer == sleep_at_end_of_surah;
    // With the timer set to the end of the surah both flags are false, which gives
    // EndOfTrack::stop even if repeat is on.
    if (e_check_end_rizur_nuvira_apps(app.playback, app.p.audio,
                                      app.settings.repeat_var && !stop_at_end,
                                      app.settings.go_reader_var && !stop_at_end)) {
        finish_last_reading(app);
        app.nav.navigate_to(Screen::list);
    }
    keep_sleep_timer(app.sleep, app.playback, app.p.audio, app.recitation.speed);
}

void back_to_list(App& app) {
    slide_ini(app.scroll);
    app.chooser.tmp_selected_reader_i = read_reader_choice(app.p.ini);
    leave_reading(app);
    e_stop(app.p.audio);
    // Makes position and playing queries answer none until a length is read again.
    app.playback.length = 0;
    show_admob(app.ads());
    remove_banner(app.ads());
    app.nav.navigate_to(Screen::list);
}

Text surah_heading(const App& app) {
    const Track* track = track_of(app.catalogue.tracks, app.reading.selected_sura_ii);
    // Without a track the heading is just " - " and the app title.
    return (track ? track->title : Text()) + U" - " + app.list.name_of_app_title;
}

std::string spoken_surah_heading(const App& app) {
    const Track* track = track_of(app.catalogue.tracks, app.reading.selected_sura_ii);
    return std::string(app_title_text) + " - " + (track ? to_utf8(track->spoken_title) : "");
}

}  // namespace rafilon
