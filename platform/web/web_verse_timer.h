// The browser's verse timer: the times in the reciter folder's timings.json
// under the page's audio address (web_timings.js), else those kept in the data
// folder for the track as the server has it now, else found by timing the track
// itself (web_track_timing.js decodes it; its samples come in a slice each time
// the times are asked for, so that each frame's share of the work stays small)
// and then kept, as on the desktop.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/verse_alignment.h"
#include "platform/verse_time_store.h"
#include "platform/verse_timer.h"

namespace rafilon {

class WebVerseTimer : public VerseTimer {
  public:
    // DATA_DIR is the data folder the page keeps in IndexedDB.
    explicit WebVerseTimer(std::string data_dir);
    ~WebVerseTimer() override;
    WebVerseTimer(const WebVerseTimer&) = delete;
    WebVerseTimer& operator=(const WebVerseTimer&) = delete;

    TrackTiming verse_times(const std::string& track, const SurahVerses& surah) override;

  private:
    // The track being timed: its version, and its loudness once samples come in.
    struct Job {
        std::string track;
        int surah_number = 0;
        TrackStamp stamp;
        std::optional<LoudnessEnvelope> envelope;
        std::vector<float> block;
        double last_slice = 0;  // when a slice was last taken, in the page's milliseconds
    };
    TrackTiming time_track(const std::string& track, const SurahVerses& surah);
    TrackTiming answer(const std::string& track, const SurahVerses& surah, TrackTiming timing);

    VerseTimeStore store_;
    std::map<std::pair<std::string, int>, TrackTiming> answers_;
    std::optional<Job> job_;
};

}  // namespace rafilon
