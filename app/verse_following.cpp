/*
 * Runs the per-frame verse work of the reading screen and carries out what the verse menu asks.
 * follow_verses requests times for the track on screen, applies a repeat's seek, works out the
 * current verse and then scrolls, each step using the result of the one before. The clock, repeat
 * and scroll state live in App and are reset together when the track changes, so times of one
 * surah are not applied to another.
 */
#include "app/verse_following.h"

#include <string>

#include "catalogue/surah_range.h"
#include "catalogue/verse_lookup.h"
#include "screens/follow_scroll.h"

namespace rafilon {

namespace {

// Empty when no track matches the selected index.
std::string track_on_screen(const App& app) {
    const Track* track = track_of(app.catalogue.tracks, app.reading.selected_sura_ii);
    return track ? track->path : std::string();
}

// Seeks to the verse's start and plays, unpausing; its repeats count from there.
void play_from_verse(App& app, int verse) {
    const VerseTime* time = time_of_verse(app.verse_clock.verse_times, verse);
    // A verse without a known time leaves position, pause and repeat untouched.
    if (time == nullptr) {
        return;
    }
    // Seeks before resuming, so paused playback does not sound from its old place first.
    e_set_positions(app.p.audio, time->start);
    if (app.playback.PausePlay) {
        app.playback.PausePlay = false;
        e_resume(app.p.audio);
    }
    restart_repeat(app.verse_repeat);
}

void share_verse(App& app, int verse) {
    const Text text = verse_share_text(app.catalogue.lines.str,
                                       first_surah_number + app.reading.selected_sura_ii, verse);
    // Nothing is shared when no text is found for the verse.
    if (!text.empty()) {
        share_text_scr(app.p.share, U"مشاركة عبر ", text);
    }
}

}  // namespace

void reset_following(App& app) {
    app.verse_clock = VerseClock{};
    app.verse_repeat = VerseRepeat{};
    app.follow_scroll = FollowScroll{};
    close_verse_menu(app.reading.verse_menu);
}

void follow_verses(App& app) {
    const std::string track = track_on_screen(app);
    // Compares paths, so a change made by the user and one made by the player are both caught
    // here.
    if (track != app.verse_clock.timed_track) {
        reset_following(app);
    }
    VerseClock& clock = app.verse_clock;
    ask_verse_times(clock, app.p.timer, track, app.reading.selected_sura_ii);
    std::optional<double> position = e_get_positions(app.playback, app.p.audio);
    if (verse_times_known(clock)) {
        // Gets verse_now as the previous frame left it, since set_verse_now runs further down;
        // that is how the end of a repeated verse can be noticed.
        if (const auto start = repeat_seek(app.verse_repeat, clock.verse_times, clock.verse_now,
                                           position.value_or(0))) {
            e_set_positions(app.p.audio, *start);
            // The rest of this frame works from the seek target, not from the position read before
            // the seek.
            position = *start;
        }
    }
    set_verse_now(clock, position);
    // The text holds still under an open verse menu.
    if (!app.reading.verse_menu.verse_menu_open) {
        follow_verse(app.follow_scroll, app.scroll, app.ui.finger, app.catalogue.lines,
                     clock.verse_now, verse_progress(clock, position.value_or(0)));
    }
}

VerseView verse_view(App& app) {
    return VerseView{app.verse_clock.verse_now, verse_times_known(app.verse_clock),
                     slide_can_touch(app.scroll), app.verse_repeat};
}

void after_verse_menu(App& app, const VerseRequest& request) {
    switch (request.action) {
        case VerseAction::none:
            break;
        case VerseAction::play_from:
            play_from_verse(app, request.verse);
            break;
        case VerseAction::share:
            share_verse(app, request.verse);
            break;
    }
    // Reads the position again because play_from may just have moved it.
    set_verse_now(app.verse_clock, e_get_positions(app.playback, app.p.audio));
}

}  // namespace rafilon
