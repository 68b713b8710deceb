// Recitation files under an audio folder: one sub-folder per reciter folder key
// holding 067.ogg … 077.ogg (or MP3 files, 067.mp3 …, in their place).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rafilon {

// The file that a relative track path ("KEY/067.ogg") names under FOLDER; none for
// a path that would leave the folder (empty, absolute, or with a ".." part).
std::optional<std::filesystem::path> resolve_track_path(const std::string& folder,
                                                        const std::string& track);

// What a look at a track file found.
enum class TrackState {
    playable,
    missing,
    not_a_file,  // a folder, a FIFO or a device stands in its place
    unreadable,  // there, but it cannot be opened
    damaged,     // not a sound Ogg Vorbis or MP3 file, or one whose headers or length cannot be
};

// How the audio check and the players' messages name a state.
const char* describe(TrackState state);

// A track file opened for reading. Only a regular file is opened, and opening
// never blocks: a FIFO or a device in its place is refused without waiting for it.
class TrackFile {
  public:
    explicit TrackFile(const std::filesystem::path& path);
    ~TrackFile();
    TrackFile(TrackFile&& other) noexcept;
    TrackFile(const TrackFile&) = delete;
    TrackFile& operator=(const TrackFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    // playable while open; else why it could not be opened.
    TrackState state() const { return state_; }
    uint64_t size() const { return size_; }
    // Up to SIZE bytes from FROM: fewer at the end of the file or at a read error.
    std::vector<unsigned char> read(uint64_t from, size_t size) const;
    // Hands the open descriptor over to the caller, who closes it.
    int release();

  private:
    int descriptor_ = -1;
    TrackState state_;
    uint64_t size_ = 0;
};

// What the scan of a track found, and its length in seconds when it is playable.
struct TrackScan {
    TrackState state;
    double seconds = 0;
    // The last stream stops before its end: the file was cut short.
    bool cut_short = false;
};

// Checks the Ogg Vorbis file open in FILE without decoding it, by reading a
// bounded amount from its start, its end and, in a chained file, a few pages
// around where each stream ends: each stream's header pages must follow one
// another, the streams must share their sample rate and channels, and the rate
// and the length must be ones a recitation can have. Its length is what the
// decoder plays: the streams' lengths summed, each from its first granule
// position (a stream cut from a longer one starts after 0) to its last; the last
// stream's ends at the last whole page of the file: bytes after it are passed
// over, and a file cut short plays up to where it was cut.
TrackScan scan_ogg_vorbis(const TrackFile& file);

// Scans the recitation open in FILE as an MP3 file (mp3_scan.h) when its first
// bytes are those of one, else as an Ogg Vorbis file.
TrackScan scan_recitation(const TrackFile& file);

// Opens the file at PATH and scans it.
TrackScan scan_track(const std::filesystem::path& path);

}  // namespace rafilon
