// The verse-timestamp layout of timings.json: one JSON object whose keys are
// "S:A" (surah number, verse number from 1, "S:0" the basmala) and whose values
// are [start_ms, end_ms] from the start of that surah's track.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/verse_timer.h"

namespace rafilon {

// The times of SURAH in the layout's TEXT, when they are usable: every verse of
// the surah (the basmala may be left out), each ending after it starts and
// starting no earlier than the one before it ends. Anything else in TEXT (other
// surahs, damaged entries) does not matter; a damaged TEXT gives none.
std::optional<VerseTimes> surah_times_in(const std::string& text, const SurahVerses& surah);

// The same, read from the file at PATH (a regular file of a bounded size).
std::optional<VerseTimes> read_surah_times(const std::filesystem::path& path,
                                           const SurahVerses& surah);

struct SurahTimes {
    int surah_number = 0;
    VerseTimes verses;
};
// SURAHS in the layout, on one line, keys in the order given.
std::string timings_json(const std::vector<SurahTimes>& surahs);

// The text of the regular file at PATH, at most MAX_BYTES of it; none for a
// missing, larger or unreadable file, or anything but a regular file.
std::optional<std::string> read_small_file(const std::filesystem::path& path, size_t max_bytes);

// Writes TEXT to PATH through a file beside it that is renamed over PATH, so that
// a reader never sees half a file. False when it cannot be written.
bool write_file_whole(const std::filesystem::path& path, const std::string& text);

}  // namespace rafilon
