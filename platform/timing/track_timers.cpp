/*
 * Answers verse-time requests from the cheapest source first: the answers in memory, then the
 * store's files, then the aligner, whose outcome is stored and remembered. Each request starts by
 * locating the track, and the stamp found there decides whether a remembered answer still holds.
 * The immediate timer runs the aligner inside the call. The background timer instead fills a
 * single waiting slot that its worker empties, and callers get pending until the worker has put
 * the answer under the mutex.
 */
#include "platform/timing/track_timers.h"

#include <utility>

namespace rafilon {

namespace {

// A stopped run becomes pending, which the worker neither stores nor remembers, so the track can
// be timed another day. Unreadable and not credible both become none, a final answer for the file
// as it is.
TrackTiming timing_of(const TrackAlignment& alignment) {
    switch (alignment.result) {
        case TrackAlignment::Result::timed:
            return {TrackTiming::State::ready, alignment.verses};
        case TrackAlignment::Result::stopped:
            return {TrackTiming::State::pending, {}};
        default:
            return {TrackTiming::State::none, {}};
    }
}

const TrackTiming no_times{TrackTiming::State::none, {}};

}  // namespace

std::optional<TrackTiming> AnsweredTimes::find(const std::string& track, int surah,
                                               const TrackStamp& stamp) const {
    const auto found = answers_.find({track, surah});
    // An answer for a file that has since changed counts as no answer; the next put for the same
    // track and surah replaces it.
    if (found == answers_.end() || !(found->second.stamp == stamp)) {
        return std::nullopt;
    }
    return found->second.timing;
}

void AnsweredTimes::put(const std::string& track, int surah, const TrackStamp& stamp,
                        const TrackTiming& timing) {
    answers_[{track, surah}] = {stamp, timing};
}

ImmediateVerseTimer::ImmediateVerseTimer(std::string audio_dir, std::string data_dir,
                                         TrackAligner aligner)
    : store_(std::move(audio_dir), std::move(data_dir)), aligner_(std::move(aligner)) {}

TrackTiming ImmediateVerseTimer::verse_times(const std::string& track, const SurahVerses& surah) {
    const std::optional<VerseTimeStore::Located> located = store_.locate(track);
    if (!located) {
        return no_times;
    }
    if (std::optional<TrackTiming> answer =
            answered_.find(track, surah.surah_number, located->stamp)) {
        return *answer;
    }
    std::optional<TrackTiming> timing = store_.known(track, *located, surah);
    if (!timing) {
        timing = timing_of(aligner_(located->file, surah, [] { return true; }));
        store_.keep(track, surah, located->stamp, *timing);
    }
    answered_.put(track, surah.surah_number, located->stamp, *timing);
    return *timing;
}

BackgroundVerseTimer::BackgroundVerseTimer(std::string audio_dir, std::string data_dir,
                                           TrackAligner aligner)
    : store_(std::move(audio_dir), std::move(data_dir)),
      aligner_(std::move(aligner)),
      worker_([this] { work(); }) {}

// The flag is set under the mutex so that the worker cannot test it, miss the change and then
// sleep through the notification. The join lasts until the aligner next asks whether to go on; a
// job still waiting is dropped.
BackgroundVerseTimer::~BackgroundVerseTimer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

TrackTiming BackgroundVerseTimer::verse_times(const std::string& track, const SurahVerses& surah) {
    const std::optional<VerseTimeStore::Located> located = store_.locate(track);
    if (!located) {
        return no_times;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::optional<TrackTiming> answer =
            answered_.find(track, surah.surah_number, located->stamp)) {
        return *answer;
    }
    // The stamp is compared too, so a file replaced while its old content is being timed is queued
    // again as a new job.
    const auto is_this = [&](const std::optional<Job>& job) {
        return job && job->track == track && job->surah.surah_number == surah.surah_number &&
               job->located.stamp == located->stamp;
    };
    if (is_this(running_) || is_this(waiting_)) {
        return {TrackTiming::State::pending, {}};
    }
    // The files are read here, as the worker would: they are small, and a track
    // with times never waits behind one being timed.
    if (std::optional<TrackTiming> timing = store_.known(track, *located, surah)) {
        answered_.put(track, surah.surah_number, located->stamp, *timing);
        return *timing;
    }
    // There is one slot, not a queue: if A is running and B waits, asking for C drops B, which is
    // timed only if it is asked for again. A runs on.
    waiting_ = Job{track, surah, *located};  // a track asked for earlier gives way
    wake_.notify_all();
    return {TrackTiming::State::pending, {}};
}

void BackgroundVerseTimer::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // The condition is tested again after each wake-up, and stopping is looked at before any
        // waiting job.
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_) {
            return;
        }
        running_ = std::move(waiting_);
        waiting_.reset();
        const Job job = *running_;
        // The aligner runs unlocked: verse_times can answer meanwhile, and the callback below
        // takes the same mutex, which would deadlock if this thread still held it.
        lock.unlock();
        const TrackTiming timing = timing_of(aligner_(job.located.file, job.surah, [this] {
            std::lock_guard<std::mutex> stop_lock(mutex_);
            return !stopping_;
        }));
        if (timing.state != TrackTiming::State::pending) {
            store_.keep(job.track, job.surah, job.located.stamp, timing);
        }
        // The answer is put and running_ cleared under one lock. A caller that saw the job neither
        // running nor answered could queue the same track again.
        lock.lock();
        if (timing.state != TrackTiming::State::pending) {
            answered_.put(job.track, job.surah.surah_number, job.located.stamp, timing);
        }
        running_.reset();
    }
}

}  // namespace rafilon
