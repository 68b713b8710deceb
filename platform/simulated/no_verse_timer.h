// A verse timer that knows no times.
#pragma once

#include "platform/verse_timer.h"

namespace rafilon {

class NoVerseTimer : public VerseTimer {
  public:
    TrackTiming verse_times(const std::string&, const SurahVerses&) override {
        return {TrackTiming::State::none, {}};
    }
};

}  // namespace rafilon
