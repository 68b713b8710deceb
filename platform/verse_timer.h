// The times of the verses in a recitation track: when each verse starts and
// ends, found by the device in the background the first time they are asked for.
#pragma once

#include <string>
#include <vector>

namespace rafilon {

// One verse of a track, in seconds of the track's own time; verse 0 is the basmala.
struct VerseTime {
    int verse = 0;
    double start = 0, end = 0;
};
using VerseTimes = std::vector<VerseTime>;  // in order of start

// What the timer knows of a surah's text: its number (67 to 77) and the letters
// of each verse, the basmala first (entry 0) and then verses 1, 2, ...
struct SurahVerses {
    int surah_number = 0;
    std::vector<int> verse_letters;
};

struct TrackTiming {
    enum class State {
        pending,  // being found; ask again in a later frame
        none,     // no credible times: the track is not a recitation of the surah
        ready,
    };
    State state = State::pending;
    VerseTimes verses;
};

class VerseTimer {
  public:
    virtual ~VerseTimer() = default;
    // The times of TRACK (a path as the player takes it) for SURAH. The first
    // call starts the search; a headless run finds them before it returns.
    virtual TrackTiming verse_times(const std::string& track, const SurahVerses& surah) = 0;
};

}  // namespace rafilon
