/*
 * Keeps one stored reading point (surah, reciter, seconds, verse) fresh while a surah plays, and
 * goes back to it later. Resuming opens the surah and only notes a target in resume_seek_to; the
 * per-frame follow makes the seek and sets the target back to -1. While a target waits, no point
 * is taken, so the start of a track just opened cannot replace the stored place. The verse carries
 * a place over to another reciter, whose times differ.
 */
#include "app/resume_session.h"

#include "app/surah_session.h"
#include "audio/verse_clock.h"
#include "catalogue/reciters.h"
#include "catalogue/surah_range.h"
#include "catalogue/track_names.h"
#include "catalogue/verse_ranges.h"

namespace rafilon {

namespace {

// Five seconds of playback on the frame clock.
constexpr int keep_every_frames = 5 * 60;

// The verse times of surah index SURAH by reciter READER, when they are known.
std::optional<VerseTimes> verse_times_of(App& app, int surah, int reader) {
    const int number = first_surah_number + surah;
    const std::string key = get_audio_reader(app.catalogue, reader);
    if (key.empty()) {
        return std::nullopt;
    }
    TrackTiming timing = app.p.timer.verse_times(track_path(key, number), surah_verses(surah));
    // Anything but ready counts as unknown, so no caller waits for times; each goes on without the
    // verse.
    if (timing.state != TrackTiming::State::ready || timing.verses.empty()) {
        return std::nullopt;
    }
    return std::move(timing.verses);
}

std::optional<double> verse_start(const VerseTimes& times, int verse) {
    const VerseTime* time = time_of_verse(times, verse);
    return time ? std::optional<double>(time->start) : std::nullopt;
}

// Where the reading screen is now; none while its track has no length or has
// yet to seek to where a resumed reading stopped.
std::optional<ReadingPoint> reading_point_now(App& app) {
    const Track* track = track_of(app.catalogue.tracks, app.reading.selected_sura_ii);
    const std::optional<double> position = e_get_positions(app.playback, app.p.audio);
    if (!track || !position || app.last_reading.resume_seek_to >= 0) {
        return std::nullopt;
    }
    const std::optional<VerseTimes> times =
        verse_times_of(app, track->surah_index, track->reader_index);
    // Without times the point still holds its seconds, and -1 marks the verse as unknown.
    return ReadingPoint{track->surah_index, track->reader_index, *position,
                        times ? verse_at(*times, *position) : -1};
}

void keep_reading_point(App& app) {
    if (const std::optional<ReadingPoint> point = reading_point_now(app)) {
        keep_last_reading(app.last_reading, app.p.ini, *point);
    }
}

}  // namespace

void follow_last_reading(App& app) {
    LastReading& last = app.last_reading;
    // A length of 1 or less means the track is not ready to seek. Setting -1 makes the seek happen
    // once and lets points be kept again.
    if (last.resume_seek_to >= 0 && app.playback.length > 1) {
        e_set_positions(app.p.audio, last.resume_seek_to);
        last.resume_seek_to = -1;
    }
    // True only on the frame where the pause begins, so a player left paused does not store its
    // point every frame.
    const bool paused_now = app.playback.PausePlay && !last.resume_paused;
    last.resume_paused = app.playback.PausePlay;
    if (e_is_playing(app.playback, app.p.audio).value_or(false)) {
        last.resume_played_frames += 1;
    }
    // Only frames that played count, so the limit is 5 * 60 = 300 of them. A pause restarts the
    // count as well.
    if (paused_now || last.resume_played_frames >= keep_every_frames) {
        last.resume_played_frames = 0;
        keep_reading_point(app);
    }
}

// The order matters: forgetting the waiting seek first could let the start of the track be stored
// over the place to resume.
void leave_reading(App& app) {
    keep_reading_point(app);
    app.last_reading.resume_seek_to = -1;
    app.last_reading.resume_played_frames = 0;
}

void keep_reading_now(App& app) {
    if (app.nav.state == Screen::show) {
        keep_reading_point(app);
    }
}

void finish_last_reading(App& app) {
    // A track that never had a length was never heard: what is stored stays.
    if (app.playback.length > 1) {
        keep_last_reading(app.last_reading, app.p.ini, ReadingPoint{});
    }
    app.last_reading.resume_seek_to = -1;
    app.last_reading.resume_played_frames = 0;
}

void resume_last_reading(App& app) {
    const ReadingPoint point = stored_point(app.last_reading);
    if (point.surah < 0) {
        return;
    }
    if (point.reader != app.catalogue.selected_reader_i) {
        // Both indices are set, or the list would take the chooser's old one for a newer choice
        // and switch back. The play list must be the right reciter's before the surah is opened.
        app.catalogue.selected_reader_i = point.reader;
        app.chooser.tmp_selected_reader_i = point.reader;
        quran_update_audio_array(app.catalogue, point.reader);
        write_reader_choice(app.p.ini, point.reader);
    }
    open_sura(app, point.surah);
    std::optional<double> from;
    if (point.verse >= 0) {
        if (const std::optional<VerseTimes> times =
                verse_times_of(app, point.surah, point.reader)) {
            from = verse_start(*times, point.verse);
        }
    }
    // The start of the verse is preferred: stopped at 47.3 s in a verse that began at 41, the
    // reading goes on from 41. Without times the stored seconds serve, and 0 becomes -1 because a
    // track starts there anyway.
    const double seek_to = from.value_or(point.position);
    app.last_reading.resume_seek_to = seek_to > 0 ? seek_to : -1;
    app.last_reading.resume_played_frames = 0;
}

void follow_reciter_choice(App& app) {
    LastReading& last = app.last_reading;
    const int reader = app.catalogue.selected_reader_i;
    if (last.resume_surah < 0 || last.resume_reader == reader) {
        return;
    }
    // Begins as the start of the surah with no verse; position and verse are then filled in
    // together or not at all.
    ReadingPoint point{last.resume_surah, reader, 0, -1};
    if (last.resume_verse >= 0) {
        if (const std::optional<VerseTimes> times = verse_times_of(app, point.surah, reader)) {
            if (const std::optional<double> start = verse_start(*times, last.resume_verse)) {
                point.position = *start;
                point.verse = last.resume_verse;
            }
        }
    }
    keep_last_reading(last, app.p.ini, point);
}

std::optional<ResumeOffer> resume_offer(const LastReading& last) {
    if (last.resume_surah < 0) {
        return std::nullopt;
    }
    return ResumeOffer{last.resume_title, resume_label(last.resume_surah)};
}

}  // namespace rafilon
