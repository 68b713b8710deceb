/*
 * Counts the plays of one chosen verse and says when to seek back. repeat_seek keeps its state in
 * VerseRepeat between frames: a seek raises plays_done and seeking_back, and no further seek is
 * given until the position falls before the verse's end.
 */
#include "audio/verse_repeat.h"

#include <algorithm>
#include <array>

namespace rafilon {

namespace {

constexpr std::array<int, 5> repeat_steps = {1, 2, 3, 5, 10};

}  // namespace

int next_repeat_plays(int plays) {
    const auto* at = std::find(repeat_steps.begin(), repeat_steps.end(), plays);
    // The last step, 10, and a value not in the list both lead to 1.
    return at == repeat_steps.end() || at + 1 == repeat_steps.end() ? repeat_steps[0] : *(at + 1);
}

void choose_repeat_verse(VerseRepeat& repeat, int verse) {
    if (verse != repeat.repeat_verse) {
        repeat = VerseRepeat{};
        repeat.repeat_verse = verse;
    }
}

void restart_repeat(VerseRepeat& repeat) {
    repeat.plays_done = 0;
    repeat.seeking_back = false;
}

std::optional<double> repeat_seek(VerseRepeat& repeat, const VerseTimes& times, int verse_before,
                                  double position) {
    const VerseTime* time = time_of_verse(times, repeat.repeat_verse);
    if (time == nullptr) {
        return std::nullopt;
    }
    // A player may still report the old position in the frame after a seek.
    if (repeat.seeking_back) {
        repeat.seeking_back = position >= time->end;
        return std::nullopt;
    }
    if (verse_before != repeat.repeat_verse) {
        repeat.plays_done = 0;
        return std::nullopt;
    }
    // With repeat_plays 3, the end reached at plays_done 0 and 1 seeks back; at 2, 2 + 1 >= 3 lets
    // the recitation run on.
    if (position < time->end || repeat.plays_done + 1 >= repeat.repeat_plays) {
        return std::nullopt;
    }
    ++repeat.plays_done;
    repeat.seeking_back = true;
    return time->start;
}

}  // namespace rafilon
