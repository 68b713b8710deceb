// Where the verse times of a track are kept: the reciter folder's timings.json,
// and the times the app found itself, in the data folder under verse_times/,
// one file a track and surah, kept for the track file's size and modification time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/verse_timer.h"

namespace rafilon {

// What tells one version of a track file from another.
struct TrackStamp {
    std::uintmax_t size = 0;
    long long modified = 0;  // the file clock's ticks
    bool operator==(const TrackStamp& other) const {
        return size == other.size && modified == other.modified;
    }
};

// The reciter folder key of TRACK ("KEY/067.ogg"), when it is a plain name that
// can be part of a file name or an address.
std::optional<std::string> track_folder_key(const std::string& track);

// The stamp of the regular file at PATH; none when there is none.
std::optional<TrackStamp> stamp_of(const std::filesystem::path& path);

class VerseTimeStore {
  public:
    VerseTimeStore(std::string audio_dir, std::string data_dir);

    // The file TRACK (a path under the audio folder, "KEY/067.ogg") names, and its
    // stamp: none for a path that leaves the folder or a file that is not there.
    struct Located {
        std::filesystem::path file;
        TrackStamp stamp;
    };
    std::optional<Located> locate(const std::string& track) const;

    // The times of TRACK at LOCATED from the reciter folder's timings.json, else
    // those kept for the file as it is now (ready or none); none when neither has them.
    std::optional<TrackTiming> known(const std::string& track, const Located& located,
                                     const SurahVerses& surah) const;

    // The times kept for TRACK as it is at STAMP (ready or none); none when none are.
    std::optional<TrackTiming> kept(const std::string& track, const TrackStamp& stamp,
                                    const SurahVerses& surah) const;

    // Keeps TIMING (ready or none) of TRACK as it is at STAMP. Quietly nothing
    // when the data folder cannot be written: the track is timed again next time.
    void keep(const std::string& track, const SurahVerses& surah, const TrackStamp& stamp,
              const TrackTiming& timing) const;

  private:
    std::optional<std::filesystem::path> cache_path(const std::string& track, int surah) const;

    std::string audio_dir_, data_dir_;
};

}  // namespace rafilon
