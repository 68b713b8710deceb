/*
 * Reads and writes verse times as JSON, in milliseconds in the file and in seconds in memory.
 * Reading goes from a size-limited file to text to a parsed object, from which one surah's entries
 * are picked and checked in verse order; a bad or missing verse rejects the whole surah. Writing
 * is split in two: timings_json builds the text, and write_file_whole puts it in place through a
 * rename.
 */
#include "platform/timings_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/audio_files.h"

namespace rafilon {

namespace {

using nlohmann::json;

// A file of every surah's times for a long recitation stays far below this.
constexpr size_t max_timings_bytes = 4 << 20;

// Looks up a key such as "2:5"; [1000, 2500] becomes 1.0 to 2.5 seconds. A missing entry and a
// malformed one give the same empty result, as does a verse of no length.
std::optional<VerseTime> entry_at(const json& doc, int surah_number, int verse) {
    const auto found = doc.find(std::to_string(surah_number) + ":" + std::to_string(verse));
    if (found == doc.end() || !found->is_array() || found->size() != 2 ||
        !(*found)[0].is_number() || !(*found)[1].is_number()) {
        return std::nullopt;
    }
    const double start = (*found)[0].get<double>();
    const double end = (*found)[1].get<double>();
    if (!std::isfinite(start) || !std::isfinite(end) || start < 0 || end <= start) {
        return std::nullopt;
    }
    return VerseTime{verse, start / 1000, end / 1000};
}

}  // namespace

std::optional<VerseTimes> surah_times_in(const std::string& text, const SurahVerses& surah) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const json doc = json::parse(text, nullptr, false);
    // Index 0 of verse_letters stands for the basmala, so fewer than two entries means there is no
    // numbered verse to time.
    if (!doc.is_object() || surah.verse_letters.size() < 2) {
        return std::nullopt;
    }
    VerseTimes times;
    // A damaged basmala entry is treated as left out, while a damaged verse below ends the search.
    if (const std::optional<VerseTime> basmala = entry_at(doc, surah.surah_number, 0)) {
        times.push_back(*basmala);
    }
    for (int verse = 1; verse < static_cast<int>(surah.verse_letters.size()); ++verse) {
        const std::optional<VerseTime> time = entry_at(doc, surah.surah_number, verse);
        // Touching verses pass: a start equal to the end before it is accepted, and only an
        // overlap is refused.
        if (!time || (!times.empty() && time->start < times.back().end)) {
            return std::nullopt;
        }
        times.push_back(*time);
    }
    return times;
}

std::optional<VerseTimes> read_surah_times(const std::filesystem::path& path,
                                           const SurahVerses& surah) {
    const std::optional<std::string> text = read_small_file(path, max_timings_bytes);
    return text ? surah_times_in(*text, surah) : std::nullopt;
}

std::string timings_json(const std::vector<SurahTimes>& surahs) {
    // An ordered object keeps the keys in verse order, as a person reads them.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const SurahTimes& surah : surahs) {
        for (const VerseTime& time : surah.verses) {
            // Rounded, because truncating would lose a millisecond whenever the product falls just
            // short of a whole number.
            doc[std::to_string(surah.surah_number) + ":" + std::to_string(time.verse)] = {
                std::llround(time.start * 1000), std::llround(time.end * 1000)};
        }
    }
    return doc.dump();
}

std::optional<std::string> read_small_file(const std::filesystem::path& path, size_t max_bytes) {
    const TrackFile file(path);
    if (!file.is_open() || file.size() > max_bytes) {
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes = file.read(0, static_cast<size_t>(file.size()));
    // A short read, as when the file shrinks after its size was taken, gives none instead of a
    // cut-off text.
    if (bytes.size() != file.size()) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

bool write_file_whole(const std::filesystem::path& path, const std::string& text) {
    // Kept in the same folder, since a rename cannot move a file to another file system.
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered writes may fail only when flushed, so the stream is tested here; this also
        // catches a file that could not be opened. The block then closes it before the rename.
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace rafilon
