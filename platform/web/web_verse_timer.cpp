#include "platform/web/web_verse_timer.h"

#include <emscripten.h>

#include "platform/timings_file.h"

namespace rafilon {

namespace {

// clang-format off
EM_JS(int, timings_state, (const char* key), {
    return Module['rafilonTimings'].state(UTF8ToString(key));
});
EM_JS(int, timings_size, (const char* key), {
    return lengthBytesUTF8(Module['rafilonTimings'].text(UTF8ToString(key)));
});
EM_JS(void, timings_copy, (const char* key, char* out, int size), {
    stringToUTF8(Module['rafilonTimings'].text(UTF8ToString(key)), out, size);
});
EM_JS(int, track_state, (const char* track), {
    return Module['rafilonTrackTiming'].state(UTF8ToString(track));
});
EM_JS(double, track_size, (const char* track), {
    return Module['rafilonTrackTiming'].size(UTF8ToString(track));
});
EM_JS(double, track_version, (const char* track), {
    return Module['rafilonTrackTiming'].version(UTF8ToString(track));
});
EM_JS(void, track_decode, (const char* track), {
    Module['rafilonTrackTiming'].decode(UTF8ToString(track));
});
EM_JS(int, track_sample_rate, (const char* track), {
    return Module['rafilonTrackTiming'].sampleRate(UTF8ToString(track));
});
EM_JS(int, track_take, (const char* track, float* out, int count), {
    return Module['rafilonTrackTiming'].take(UTF8ToString(track), out, count);
});
EM_JS(void, track_end, (const char* track), {
    Module['rafilonTrackTiming'].end(UTF8ToString(track));
});
EM_JS(void, keep_kept_times, (), { Module['rafilonStorage'].flush(); });
// Each share of the timing on the page's thread shows in the page's performance
// timeline (what the browser's profiler and the tests read).
EM_JS(void, show_timing_step, (double start), {
    try {
        performance.measure('rafilon-verse-timing', {start: start, end: performance.now()});
    } catch (error) {
        // A browser without measures between given times: nothing to show.
    }
});
// clang-format on

struct TimingStep {
    double start = emscripten_get_now();
    ~TimingStep() { show_timing_step(start); }
};

constexpr int fetching = 0, fetched = 1;
enum TrackState { track_fetching, track_stamped, track_decoding, track_decoded, track_failed };

// Samples taken in one call: at 16 kHz, 16 s of recitation in a few milliseconds.
constexpr int block_samples = 1 << 18;
// Slices taken closer than this are in one task of the page's thread.
constexpr double min_slice_gap_ms = 4;

}  // namespace

WebVerseTimer::WebVerseTimer(std::string data_dir) : store_("", std::move(data_dir)) {}

WebVerseTimer::~WebVerseTimer() {
    if (job_) {
        track_end(job_->track.c_str());
    }
}

TrackTiming WebVerseTimer::answer(const std::string& track, const SurahVerses& surah,
                                  TrackTiming timing) {
    answers_[{track, surah.surah_number}] = timing;
    return timing;
}

TrackTiming WebVerseTimer::verse_times(const std::string& track, const SurahVerses& surah) {
    const auto known = answers_.find({track, surah.surah_number});
    if (known != answers_.end()) {
        return known->second;
    }
    const std::optional<std::string> key = track_folder_key(track);
    if (!key) {
        return answer(track, surah, {TrackTiming::State::none, {}});
    }
    const int state = timings_state(key->c_str());
    if (state == fetching) {
        return {TrackTiming::State::pending, {}};
    }
    if (state == fetched) {
        std::string text(static_cast<size_t>(timings_size(key->c_str())) + 1, '\0');
        timings_copy(key->c_str(), text.data(), static_cast<int>(text.size()));
        text.pop_back();  // the terminating zero
        if (std::optional<VerseTimes> verses = surah_times_in(text, surah)) {
            return answer(track, surah, {TrackTiming::State::ready, std::move(*verses)});
        }
    }
    return time_track(track, surah);
}

TrackTiming WebVerseTimer::time_track(const std::string& track, const SurahVerses& surah) {
    const TimingStep step;
    const TrackTiming pending{TrackTiming::State::pending, {}};
    if (job_ && (job_->track != track || job_->surah_number != surah.surah_number)) {
        track_end(job_->track.c_str());  // a track asked for earlier gives way
        job_.reset();
    }
    const char* name = track.c_str();
    const int state = track_state(name);
    if (!job_) {
        job_ = Job{track, surah.surah_number, {}, std::nullopt, {}};
    }
    // With neither a size nor a version, a track's kept times could be another's.
    const auto stamped = [this] { return job_->stamp.size != 0 || job_->stamp.modified != 0; };
    if (state == track_stamped) {
        job_->stamp = {static_cast<std::uintmax_t>(track_size(name)),
                       static_cast<long long>(track_version(name))};
        std::optional<TrackTiming> kept =
            stamped() ? store_.kept(track, job_->stamp, surah) : std::nullopt;
        if (kept) {
            track_end(name);
            job_.reset();
            return answer(track, surah, std::move(*kept));
        }
        track_decode(name);
        return pending;
    }
    if (state == track_failed) {
        // Not kept: the network may give the track another time.
        track_end(name);
        job_.reset();
        return answer(track, surah, {TrackTiming::State::none, {}});
    }
    if (state != track_decoded) {
        return pending;
    }
    if (!job_->envelope) {
        job_->envelope.emplace(track_sample_rate(name));
        job_->block.resize(block_samples);
    } else if (step.start - job_->last_slice < min_slice_gap_ms) {
        return pending;  // several frames run in one display callback: one slice is its share
    }
    job_->last_slice = step.start;
    const int taken = track_take(name, job_->block.data(), block_samples);
    if (taken > 0) {
        job_->envelope->add(job_->block.data(), static_cast<size_t>(taken));
        return pending;
    }
    std::string reason;
    std::optional<VerseTimes> verses = align_verses(job_->envelope->decibels(), surah, reason);
    TrackTiming timing{TrackTiming::State::none, {}};
    if (verses) {
        timing = {TrackTiming::State::ready, std::move(*verses)};
    }
    if (stamped()) {
        store_.keep(track, surah, job_->stamp, timing);
        keep_kept_times();
    }
    track_end(name);
    job_.reset();
    return answer(track, surah, std::move(timing));
}

}  // namespace rafilon
