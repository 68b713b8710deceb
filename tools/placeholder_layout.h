// Where the phrases of a placeholder recitation lie: one phrase a verse, the
// basmala first, each as long as its verse has letters (within bounds) and
// followed by a pause. The generator writes the tracks and their timings.json
// by it; the tests know the tracks' lengths by it.
#pragma once

#include <algorithm>
#include <cmath>

#include "catalogue/verse_ranges.h"
#include "platform/verse_timer.h"

namespace rafilon {

struct PlaceholderLayout {
    VerseTimes phrases;
    double seconds = 0;  // the whole track: the phrases, then a rest, to a whole second
};

inline PlaceholderLayout placeholder_layout(int sura_index) {
    constexpr double lead_in = 0.5, pause = 0.45, per_letter = 0.025, shortest = 0.4, longest = 4.0,
                     rest = 0.5;
    PlaceholderLayout layout;
    double at = lead_in;
    const SurahVerses surah = surah_verses(sura_index);
    for (size_t verse = 0; verse < surah.verse_letters.size(); ++verse) {
        const double length =
            std::clamp(surah.verse_letters[verse] * per_letter, shortest, longest);
        layout.phrases.push_back({static_cast<int>(verse), at, at + length});
        at += length + pause;
    }
    layout.seconds = std::ceil(at - pause + rest);
    return layout;
}

}  // namespace rafilon
