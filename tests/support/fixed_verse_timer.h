// A verse timer whose answers the test sets by track: none for a track it was
// given nothing for. It keeps the tracks it was asked about, in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/verse_timer.h"

namespace rafilon::testing {

class FixedVerseTimer : public VerseTimer {
  public:
    TrackTiming verse_times(const std::string& track, const SurahVerses& surah) override {
        asked.push_back(track);
        asked_surahs.push_back(surah.surah_number);
        const auto found = answers.find(track);
        return found == answers.end() ? TrackTiming{TrackTiming::State::none, {}} : found->second;
    }

    std::map<std::string, TrackTiming> answers;
    std::vector<std::string> asked;
    std::vector<int> asked_surahs;
};

}  // namespace rafilon::testing
