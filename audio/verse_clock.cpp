/*
 * Turns a track and a player position into the verse being recited. ask_verse_times fills the
 * clock, set_verse_now derives verse_now from those times, and verse_progress looks that verse up
 * again, so they need to run in this order for one frame to agree.
 */
#include "audio/verse_clock.h"

#include <algorithm>
#include <utility>

#include "catalogue/verse_ranges.h"

namespace rafilon {

void ask_verse_times(VerseClock& clock, VerseTimer& timer, const std::string& track,
                     int sura_index) {
    if (track != clock.timed_track) {
        clock = VerseClock{};
        clock.timed_track = track;
        clock.timing = track.empty() ? TimingState::none : TimingState::pending;
    }
    // Not an else: a new track, just set to pending, is asked for in the same call.
    if (clock.timing == TimingState::pending) {
        TrackTiming answer = timer.verse_times(track, surah_verses(sura_index));
        clock.timing = answer.state;
        clock.verse_times = std::move(answer.verses);
    }
}

bool verse_times_known(const VerseClock& clock) {
    return clock.timing == TimingState::ready && !clock.verse_times.empty();
}

int verse_at(const VerseTimes& times, double position) {
    int verse = 0;
    for (const VerseTime& time : times) {
        // Stopping here relies on times sorted by start. With starts 4 and 9, position 3 gives 0
        // and position 9 the second verse.
        if (time.start > position) {
            break;
        }
        verse = time.verse;
    }
    return verse;
}

void set_verse_now(VerseClock& clock, std::optional<double> position) {
    clock.verse_now =
        verse_times_known(clock) ? verse_at(clock.verse_times, position.value_or(0)) : -1;
}

double verse_progress(const VerseClock& clock, double position) {
    const VerseTime* time = time_of_verse(clock.verse_times, clock.verse_now);
    if (time == nullptr || time->end <= time->start) {
        return 0;
    }
    return std::clamp((position - time->start) / (time->end - time->start), 0.0, 1.0);
}

const VerseTime* time_of_verse(const VerseTimes& times, int verse) {
    for (const VerseTime& time : times) {
        if (time.verse == verse) {
            return &time;
        }
    }
    return nullptr;
}

}  // namespace rafilon
