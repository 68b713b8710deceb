// The desktop's verse timers: the times of a track from the reciter folder's
// timings.json, else from those kept in the data folder for the file as it is,
// else found by timing the track itself and then kept (a "none" too).
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/timing/track_alignment.h"
#include "platform/verse_time_store.h"
#include "platform/verse_timer.h"

namespace rafilon {

// How a track is timed: align_track_file, or a stand-in.
using TrackAligner = std::function<TrackAlignment(const std::filesystem::path&, const SurahVerses&,
                                                  const std::function<bool()>& keep_going)>;

// What a timer has answered, by track and surah, for the file as it was.
class AnsweredTimes {
  public:
    std::optional<TrackTiming> find(const std::string& track, int surah,
                                    const TrackStamp& stamp) const;
    void put(const std::string& track, int surah, const TrackStamp& stamp,
             const TrackTiming& timing);

  private:
    struct Answer {
        TrackStamp stamp;
        TrackTiming timing;
    };
    std::map<std::pair<std::string, int>, Answer> answers_;
};

// Times a track inside the call, so that a headless run is the same every time.
class ImmediateVerseTimer : public VerseTimer {
  public:
    ImmediateVerseTimer(std::string audio_dir, std::string data_dir,
                        TrackAligner aligner = align_track_file);
    TrackTiming verse_times(const std::string& track, const SurahVerses& surah) override;

  private:
    VerseTimeStore store_;
    TrackAligner aligner_;
    AnsweredTimes answered_;
};

// Times one track at a time on a worker thread, answering pending meanwhile.
class BackgroundVerseTimer : public VerseTimer {
  public:
    BackgroundVerseTimer(std::string audio_dir, std::string data_dir,
                         TrackAligner aligner = align_track_file);
    // Stops the timing under way and waits for the worker.
    ~BackgroundVerseTimer() override;
    BackgroundVerseTimer(const BackgroundVerseTimer&) = delete;
    BackgroundVerseTimer& operator=(const BackgroundVerseTimer&) = delete;

    TrackTiming verse_times(const std::string& track, const SurahVerses& surah) override;

  private:
    struct Job {
        std::string track;
        SurahVerses surah;
        VerseTimeStore::Located located;
    };
    void work();

    VerseTimeStore store_;
    TrackAligner aligner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    AnsweredTimes answered_;      // under mutex_
    std::optional<Job> waiting_;  // under mutex_: the next track to time
    std::optional<Job> running_;  // under mutex_: the track being timed
    bool stopping_ = false;       // under mutex_
    std::thread worker_;          // started last, once the rest is ready
};

}  // namespace rafilon
