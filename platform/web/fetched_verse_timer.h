// The browser's verse timer: the times in the reciter folder's timings.json
// under the page's audio address, fetched in the background (web_timings.js).
// The page does not time a track itself: a surah the file does not time, or a
// folder without the file, has none.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/verse_timer.h"

namespace rafilon {

class FetchedVerseTimer : public VerseTimer {
  public:
    TrackTiming verse_times(const std::string& track, const SurahVerses& surah) override;

  private:
    std::map<std::pair<std::string, int>, TrackTiming> answers_;
};

}  // namespace rafilon
