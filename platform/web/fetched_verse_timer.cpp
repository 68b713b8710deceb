/*
 * Answers from text that the page's script fetches, without ever waiting for it. A call polls the
 * script by the track's folder key; while the fetch runs the answer is pending and is not stored,
 * so the caller has to ask again. Other outcomes become ready or none and stay in answers_ as long
 * as the timer lives.
 */
#include "platform/web/fetched_verse_timer.h"

#include <emscripten.h>

#include <optional>

#include "platform/timings_file.h"
#include "platform/verse_time_store.h"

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
// clang-format on

constexpr int fetching = 0, fetched = 1;

}  // namespace

TrackTiming FetchedVerseTimer::verse_times(const std::string& track, const SurahVerses& surah) {
    const auto known = answers_.find({track, surah.surah_number});
    if (known != answers_.end()) {
        return known->second;
    }
    TrackTiming timing{TrackTiming::State::none, {}};
    const std::optional<std::string> key = track_folder_key(track);
    // A track without a usable key gets a state that is neither constant, so it ends as none
    // without asking the page.
    const int state = key ? timings_state(key->c_str()) : fetched + 1;
    if (state == fetching) {
        return {TrackTiming::State::pending, {}};
    }
    if (state == fetched) {
        // stringToUTF8 counts the terminating zero in its size: 10 bytes of text need a buffer of
        // 11.
        std::string text(static_cast<size_t>(timings_size(key->c_str())) + 1, '\0');
        timings_copy(key->c_str(), text.data(), static_cast<int>(text.size()));
        text.pop_back();  // the terminating zero
        if (std::optional<VerseTimes> verses = surah_times_in(text, surah)) {
            timing = {TrackTiming::State::ready, std::move(*verses)};
        }
    }
    answers_[{track, surah.surah_number}] = timing;
    return timing;
}

}  // namespace rafilon
