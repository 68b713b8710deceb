#include "platform/audio_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/mp3_scan.h"

namespace rafilon {

namespace fs = std::filesystem;

std::optional<fs::path> resolve_track_path(const std::string& folder, const std::string& track) {
    const fs::path relative(track);
    if (track.empty() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    for (const fs::path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return fs::path(folder) / relative;
}

const char* describe(TrackState state) {
    switch (state) {
        case TrackState::playable:
            return "playable";
        case TrackState::missing:
            return "missing";
        case TrackState::not_a_file:
            return "not a regular file";
        case TrackState::unreadable:
            return "cannot be read";
        case TrackState::damaged:
            return "cannot be played (not a sound Ogg Vorbis or MP3 file)";
    }
    return "";
}

namespace {

TrackState open_failure(int error) {
    return error == ENOENT || error == ENOTDIR ? TrackState::missing : TrackState::unreadable;
}

}  // namespace

TrackFile::TrackFile(const fs::path& path) : state_(TrackState::missing) {
    // Looked at before it is opened, so that nothing but a regular file is opened;
    // opened without blocking and looked at again, in case it was replaced between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        state_ = open_failure(errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        state_ = TrackState::not_a_file;
        return;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        state_ = open_failure(errno);
        return;
    }
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        state_ = TrackState::not_a_file;
        return;
    }
    // O_NONBLOCK has no effect on the reads of a regular file.
    descriptor_ = descriptor;
    size_ = static_cast<uint64_t>(info.st_size);
    state_ = TrackState::playable;
}

TrackFile::~TrackFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

TrackFile::TrackFile(TrackFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), state_(other.state_), size_(other.size_) {}

std::vector<unsigned char> TrackFile::read(uint64_t from, size_t size) const {
    if (!is_open() || from >= size_) {
        return {};
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(std::min<uint64_t>(size, size_ - from)));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(descriptor_, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

int TrackFile::release() {
    return std::exchange(descriptor_, -1);
}

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t page_header_size = 27;
// A header, 255 lacing values and 255 segments of 255 bytes.
constexpr size_t max_page_size = page_header_size + 255 + 255 * 255;
// The header pages and the first audio page start within this much of the file
// start (the comment header may carry a cover picture).
constexpr uint64_t header_limit = 4 * 1024 * 1024;
// The end of the file read for the last page: a page of the largest size and room
// for what may follow it (a tag, padding, bytes a transfer left), which the
// decoder passes over as well.
constexpr size_t tail_size = max_page_size + 256 * 1024;
// What a recitation can be.
constexpr uint32_t min_rate = 8000;
constexpr uint32_t max_rate = 192000;
constexpr double max_seconds = 10 * 3600;

constexpr unsigned char first_page_flag = 0x02;

uint32_t read_le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

int64_t read_le64(const unsigned char* p) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = value << 8 | p[i];
    }
    return static_cast<int64_t>(value);
}

// The CRC of Ogg pages (polynomial 0x04C11DB7, not reflected, from 0), continued from CRC.
uint32_t ogg_crc(uint32_t crc, const unsigned char* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) {
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    }
    return crc;
}

struct Page {
    unsigned char flags;
    int64_t granule;
    uint32_t serial;
    int packets_ended;  // packets whose last segment is on this page
    size_t body;        // offset of the body in the buffer
    size_t size;        // header and body
};

// The page that starts at AT in DATA, when it is whole and its checksum holds.
std::optional<Page> page_at(const Bytes& data, size_t at) {
    if (at + page_header_size > data.size() || std::memcmp(&data[at], "OggS", 4) != 0 ||
        data[at + 4] != 0) {
        return std::nullopt;
    }
    const size_t segments = data[at + 26];
    if (at + page_header_size + segments > data.size()) {
        return std::nullopt;
    }
    size_t body_size = 0;
    int packets_ended = 0;
    for (size_t i = 0; i < segments; ++i) {
        const unsigned char lacing = data[at + page_header_size + i];
        body_size += lacing;
        packets_ended += lacing < 255 ? 1 : 0;
    }
    const size_t body = at + page_header_size + segments;
    if (body + body_size > data.size()) {
        return std::nullopt;
    }
    // The checksum covers the page with its own field read as zero.
    const unsigned char zero[4] = {0, 0, 0, 0};
    uint32_t crc = ogg_crc(0, &data[at], 22);
    crc = ogg_crc(crc, zero, 4);
    crc = ogg_crc(crc, &data[at + 26], body + body_size - (at + 26));
    if (crc != read_le32(&data[at + 22])) {
        return std::nullopt;
    }
    return Page{data[at + 5], read_le64(&data[at + 6]), read_le32(&data[at + 14]), packets_ended,
                body,         body - at + body_size};
}

// The sample rate of the identification header that the first page holds alone:
// "\x01vorbis", version 0, channels, sample rate, bit rates, block sizes, framing bit.
std::optional<uint32_t> identification_rate(const Bytes& data, const Page& page) {
    const unsigned char* header = &data[page.body];
    if (!(page.flags & first_page_flag) || page.packets_ended != 1 || page.size - page.body < 30 ||
        std::memcmp(header, "\x01vorbis", 7) != 0 || read_le32(header + 7) != 0 ||
        header[11] == 0 || !(header[29] & 1)) {
        return std::nullopt;
    }
    const uint32_t rate = read_le32(header + 12);
    if (rate < min_rate || rate > max_rate) {
        return std::nullopt;
    }
    return rate;
}

// The page of stream SERIAL that starts at AT in FILE, near the start of the file.
std::optional<Page> header_page(const TrackFile& file, uint64_t at, uint32_t serial) {
    if (at > header_limit) {
        return std::nullopt;
    }
    const std::optional<Page> page = page_at(file.read(at, max_page_size), 0);
    if (!page || page->serial != serial) {
        return std::nullopt;
    }
    return page;
}

// The page that starts last in DATA among those that end a packet (whose
// granule position counts the samples up to there).
std::optional<Page> last_page(const Bytes& data) {
    for (size_t at = data.size() >= page_header_size ? data.size() - page_header_size + 1 : 0;
         at-- > 0;) {
        if (const std::optional<Page> page = page_at(data, at); page && page->granule != -1) {
            return page;
        }
    }
    return std::nullopt;
}

}  // namespace

TrackScan scan_ogg_vorbis(const TrackFile& file) {
    if (!file.is_open()) {
        return {file.state()};
    }
    const TrackScan damaged{TrackState::damaged};
    // The three header packets, then the first audio page, each page right after
    // the one before: a decoder then finds them without searching the file.
    const Bytes data = file.read(0, max_page_size);
    const std::optional<Page> first = page_at(data, 0);
    const std::optional<uint32_t> rate = first ? identification_rate(data, *first) : std::nullopt;
    if (!rate) {
        return damaged;
    }
    uint64_t at = first->size;
    for (int packets = first->packets_ended; packets < 3;) {
        const std::optional<Page> page = header_page(file, at, first->serial);
        if (!page) {
            return damaged;
        }
        packets += page->packets_ended;
        at += page->size;
    }
    if (at < file.size() && !header_page(file, at, first->serial)) {
        return damaged;
    }
    // The last whole page carries the number of samples in its granule position:
    // where the decoder stops, whether the stream ends there or the file was cut
    // short.
    const uint64_t from = file.size() > tail_size ? file.size() - tail_size : 0;
    const std::optional<Page> last = last_page(file.read(from, tail_size));
    if (!last || last->serial != first->serial) {
        return damaged;
    }
    const double seconds = static_cast<double>(last->granule) / *rate;
    if (last->granule <= 0 || seconds > max_seconds) {
        return damaged;
    }
    return {TrackState::playable, seconds};
}

TrackScan scan_recitation(const TrackFile& file) {
    return starts_like_mp3(file.read(0, 4)) ? scan_mp3(file) : scan_ogg_vorbis(file);
}

TrackScan scan_track(const fs::path& path) {
    return scan_recitation(TrackFile(path));
}

}  // namespace rafilon
