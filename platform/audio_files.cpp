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
#include "platform/vorbis_blocks.h"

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
// The header pages and the first audio page of a stream start within this much
// of the stream's start (the comment header may carry a cover picture).
constexpr uint64_t header_limit = 4 * 1024 * 1024;
// The streams that a chained file can hold: a recitation joined from one
// stream a verse has fewer.
constexpr int max_streams = 256;
// The end of the file read for the last page: a page of the largest size and room
// for what may follow it (a tag, padding, bytes a transfer left), which the
// decoder passes over as well.
constexpr size_t tail_size = max_page_size + 256 * 1024;
// What a recitation can be.
constexpr uint32_t min_rate = 8000;
constexpr uint32_t max_rate = 192000;
constexpr double max_seconds = 10 * 3600;

constexpr unsigned char first_page_flag = 0x02;
constexpr unsigned char last_page_flag = 0x04;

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
    size_t at;          // offset of the page in the buffer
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
    return Page{
        data[at + 5], read_le64(&data[at + 6]), read_le32(&data[at + 14]), packets_ended, at,
        body,         body - at + body_size};
}

// The first whole page that starts at or after FROM in DATA.
std::optional<Page> next_page(const Bytes& data, size_t from) {
    for (size_t at = from; at + page_header_size <= data.size(); ++at) {
        if (std::optional<Page> page = page_at(data, at)) {
            return page;
        }
    }
    return std::nullopt;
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

// The identification header that the first page of a stream holds alone:
// "\x01vorbis", version 0, channels, a sample rate a recitation can have, bit
// rates, block sizes, framing bit.
std::optional<Bytes> identification_header(const Bytes& data, const Page& page) {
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
    return Bytes(header, header + 30);
}

// One stream of the file (a chained file holds several, one after the other), as
// its headers and first audio pages give it.
struct Stream {
    uint32_t serial;
    uint32_t rate;
    int channels;
    int64_t start;    // the granule position of its first sample
    uint64_t audio;   // the offset of the page after the one that gave the start
    int64_t granule;  // the granule position of that page
};

// The stream that starts at FROM in FILE. Its pages follow one another: the
// identification header alone on the first, the comment and setup headers, then
// the audio pages. As the decoder, it takes the stream's start as the granule
// position of the first audio page that has one, less what the audio packets up
// to there add to the sample count (each half of the block it shares with the
// packet before): a stream cut from a longer one starts after 0.
std::optional<Stream> stream_at(const TrackFile& file, uint64_t from) {
    const Bytes data = file.read(from, max_page_size);
    const std::optional<Page> first = page_at(data, 0);
    const std::optional<Bytes> identification =
        first ? identification_header(data, *first) : std::nullopt;
    if (!identification) {
        return std::nullopt;
    }
    Stream stream{first->serial, read_le32(&(*identification)[12]), (*identification)[11], 0, 0, 0};
    std::vector<Bytes> headers;  // the comment and the setup headers
    std::optional<VorbisBlocks> blocks;
    Bytes packet;  // whole while it is a header; only the first byte of an audio packet
    int64_t samples = 0;
    std::optional<int> last_block;
    for (uint64_t at = from + first->size;;) {
        if (at - from > header_limit) {
            return std::nullopt;
        }
        const Bytes bytes = file.read(at, max_page_size);
        const std::optional<Page> page = page_at(bytes, 0);
        if (!page || page->serial != stream.serial) {
            return std::nullopt;
        }
        const bool audio_page = blocks.has_value();
        size_t body = page->body;
        for (size_t i = 0; i < bytes[26]; ++i) {
            const size_t lacing = bytes[page_header_size + i];
            const size_t kept =
                blocks ? (packet.empty() ? std::min<size_t>(lacing, 1) : 0) : lacing;
            packet.insert(packet.end(), &bytes[body], &bytes[body] + kept);
            body += lacing;
            if (lacing == 255) {
                continue;
            }
            if (!blocks) {
                headers.push_back(std::move(packet));
                if (headers.size() == 2 &&
                    !(blocks = VorbisBlocks::read(*identification, headers[1]))) {
                    return std::nullopt;
                }
            } else if (!packet.empty()) {
                if (const std::optional<int> block = blocks->packet_block(packet[0])) {
                    samples += last_block ? (*last_block + *block) / 4 : 0;
                    last_block = block;
                }
            }
            packet.clear();
        }
        at += page->size;
        if (audio_page && page->granule != -1) {
            stream.start = std::max<int64_t>(0, page->granule - samples);
            stream.audio = at;
            stream.granule = page->granule;
            return stream;
        }
    }
}

// Where STREAM ends, in a file whose page at NEXT belongs to a later stream.
struct StreamEnd {
    int64_t granule;  // of its last page that has one
    uint64_t next;    // the offset of the stream after it
};

// Halves the span between the stream's first audio pages and NEXT until it is
// small, then walks the pages left: a few reads a stream, however long it is.
std::optional<StreamEnd> stream_end(const TrackFile& file, const Stream& stream, uint64_t next) {
    constexpr uint64_t window = 2 * max_page_size;
    uint64_t from = stream.audio;                     // the stream's last page ends here or later
    std::optional<int64_t> granule = stream.granule;  // of the page that ends at FROM
    if (from > next) {
        return std::nullopt;
    }
    while (next - from > window) {
        const uint64_t middle = from + (next - from) / 2;
        const std::optional<Page> page = next_page(file.read(middle, window), 0);
        if (!page || middle + page->at >= next) {
            return std::nullopt;
        }
        if (page->serial == stream.serial) {
            from = middle + page->at + page->size;
            if (from > next) {
                return std::nullopt;
            }
            granule = page->granule != -1 ? std::optional<int64_t>(page->granule) : std::nullopt;
        } else {
            next = middle + page->at;
        }
    }
    const Bytes data = file.read(from, static_cast<size_t>(next - from) + max_page_size);
    for (size_t at = 0;;) {
        const std::optional<Page> page = next_page(data, at);
        if (!page) {
            return std::nullopt;
        }
        if (page->serial != stream.serial) {
            if (!granule) {
                return std::nullopt;
            }
            return StreamEnd{*granule, from + page->at};
        }
        if (page->granule != -1) {
            granule = page->granule;
        }
        at = page->at + page->size;
    }
}

// The seconds that the decoder plays of a stream from START to the granule position END.
double stream_seconds(const Stream& stream, int64_t end) {
    return static_cast<double>(std::max<int64_t>(0, end - stream.start)) / stream.rate;
}

}  // namespace

TrackScan scan_ogg_vorbis(const TrackFile& file) {
    if (!file.is_open()) {
        return {file.state()};
    }
    const TrackScan damaged{TrackState::damaged};
    // The last whole page of the file carries the number of samples up to there:
    // where the decoder stops, whether the last stream ends there or the file was
    // cut short.
    const uint64_t tail_from = file.size() > tail_size ? file.size() - tail_size : 0;
    const std::optional<Page> last = last_page(file.read(tail_from, tail_size));
    if (!last) {
        return damaged;
    }
    // The streams of a chained file, one after the other, each of them where the
    // one before ends; the decoder plays them through as one track.
    TrackScan scan{TrackState::playable};
    std::optional<Stream> first;
    for (uint64_t at = 0, streams = 0;; ++streams) {
        const std::optional<Stream> stream = stream_at(file, at);
        if (!stream || streams == max_streams ||
            (first && (stream->rate != first->rate || stream->channels != first->channels))) {
            return damaged;
        }
        first = first ? first : stream;
        if (stream->serial == last->serial) {
            scan.seconds += stream_seconds(*stream, last->granule);
            scan.cut_short = !(last->flags & last_page_flag);
            break;
        }
        const std::optional<StreamEnd> end = stream_end(file, *stream, tail_from + last->at);
        if (!end) {
            return damaged;
        }
        scan.seconds += stream_seconds(*stream, end->granule);
        at = end->next;
    }
    if (scan.seconds <= 0 || scan.seconds > max_seconds) {
        return damaged;
    }
    return scan;
}

TrackScan scan_recitation(const TrackFile& file) {
    return starts_like_mp3(file.read(0, 4)) ? scan_mp3(file) : scan_ogg_vorbis(file);
}

TrackScan scan_track(const fs::path& path) {
    return scan_recitation(TrackFile(path));
}

}  // namespace rafilon
