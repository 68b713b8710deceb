/*
 * Finds the audio file of a track, stamps it with its size and modification time, and looks up or
 * stores the verse times that belong to that stamp. A caller locates the track first, since the
 * lookups need the stamp; times beside the audio file win over the kept ones. Kept times are small
 * JSON documents that count only while their stamp equals the file's, so a changed recording drops
 * out without any clearing. The store itself holds just two folder names, and its methods leave
 * them unchanged.
 */
#include "platform/verse_time_store.h"

#include <nlohmann/json.hpp>

#include <system_error>
#include <utility>

#include "platform/audio_files.h"
#include "platform/timings_file.h"
#include "platform/track_location.h"

namespace rafilon {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t max_cache_bytes = 1 << 20;

// The kept timing in TEXT when it was kept for STAMP.
std::optional<TrackTiming> cached_timing(const std::string& text, const TrackStamp& stamp,
                                         const SurahVerses& surah) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const json doc = json::parse(text, nullptr, false);
    // The types are tested before the values are read, because get throws on a value that is not a
    // number.
    if (!doc.is_object() || !doc.contains("size") || !doc.contains("modified") ||
        !doc["size"].is_number_unsigned() || !doc["modified"].is_number_integer() ||
        doc["size"].get<std::uintmax_t>() != stamp.size ||
        doc["modified"].get<long long>() != stamp.modified) {
        return std::nullopt;
    }
    const auto times = doc.find("times");
    if (times == doc.end()) {
        return std::nullopt;
    }
    // A null is an answer in itself: keep() writes it for a track whose state is none. Returning
    // nullopt instead would mean that nothing is known.
    if (times->is_null()) {
        return TrackTiming{TrackTiming::State::none, {}};
    }
    std::optional<VerseTimes> verses = surah_times_in(times->dump(), surah);
    if (!verses) {
        return std::nullopt;
    }
    return TrackTiming{TrackTiming::State::ready, std::move(*verses)};
}

}  // namespace

// The key is what stands before the first slash. It must be made of ASCII letters, digits, "_",
// "-" and "." because cache_path() builds a file name from it.
std::optional<std::string> track_folder_key(const std::string& track) {
    const size_t slash = track.find('/');
    if (slash == std::string::npos || slash == 0) {
        return std::nullopt;
    }
    std::string key = track.substr(0, slash);
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain) {
            return std::nullopt;
        }
    }
    // Both pass the character test but name a folder relative to another, not a reciter.
    if (key == "." || key == "..") {
        return std::nullopt;
    }
    return key;
}

// Each call takes an error code, so a file that vanishes between two of them gives none rather
// than an exception.
std::optional<TrackStamp> stamp_of(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    const fs::file_time_type modified = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return TrackStamp{size, static_cast<long long>(modified.time_since_epoch().count())};
}

VerseTimeStore::VerseTimeStore(std::string audio_dir, std::string data_dir)
    : audio_dir_(std::move(audio_dir)), data_dir_(std::move(data_dir)) {}

// "KEY/067.ogg" with surah 67 gives verse_times/KEY-67.json in the data folder. With no usable key
// or no data folder there is no path, so kept() finds nothing and keep() does nothing.
std::optional<fs::path> VerseTimeStore::cache_path(const std::string& track, int surah) const {
    const std::optional<std::string> key = track_folder_key(track);
    if (!key || data_dir_.empty()) {
        return std::nullopt;
    }
    return fs::path(data_dir_) / "verse_times" / (*key + "-" + std::to_string(surah) + ".json");
}

std::optional<VerseTimeStore::Located> VerseTimeStore::locate(const std::string& track) const {
    const std::optional<fs::path> file = find_track_file(audio_dir_, track);
    // The stamp is taken from the file found, so an MP3 standing in is stamped as itself.
    const std::optional<TrackStamp> stamp = file ? stamp_of(*file) : std::nullopt;
    if (!stamp) {
        return std::nullopt;
    }
    return Located{*file, *stamp};
}

std::optional<TrackTiming> VerseTimeStore::known(const std::string& track, const Located& located,
                                                 const SurahVerses& surah) const {
    // These times are used without comparing the stamp; only the kept ones depend on it.
    if (std::optional<VerseTimes> times =
            read_surah_times(located.file.parent_path() / "timings.json", surah)) {
        return TrackTiming{TrackTiming::State::ready, std::move(*times)};
    }
    return kept(track, located.stamp, surah);
}

std::optional<TrackTiming> VerseTimeStore::kept(const std::string& track, const TrackStamp& stamp,
                                                const SurahVerses& surah) const {
    const std::optional<fs::path> cache = cache_path(track, surah.surah_number);
    const std::optional<std::string> text =
        cache ? read_small_file(*cache, max_cache_bytes) : std::nullopt;
    return text ? cached_timing(*text, stamp, surah) : std::nullopt;
}

void VerseTimeStore::keep(const std::string& track, const SurahVerses& surah,
                          const TrackStamp& stamp, const TrackTiming& timing) const {
    const std::optional<fs::path> cache = cache_path(track, surah.surah_number);
    // A pending timing has no result yet, so writing it would store a null that reads back as
    // none.
    if (!cache || timing.state == TrackTiming::State::pending) {
        return;
    }
    json doc = {{"size", stamp.size}, {"modified", stamp.modified}, {"times", nullptr}};
    if (timing.state == TrackTiming::State::ready) {
        // The text is parsed back so that the times nest as JSON rather than as a quoted string;
        // cached_timing() dumps that part again to read it.
        doc["times"] = json::parse(timings_json({{surah.surah_number, timing.verses}}));
    }
    std::error_code error;
    // The folder has to exist before the write. The error is left unread, as a folder that could
    // not be made only means that nothing is kept.
    fs::create_directories(cache->parent_path(), error);
    write_file_whole(*cache, doc.dump() + "\n");
}

}  // namespace rafilon
