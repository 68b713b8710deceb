#include "platform/audio_files.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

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

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t page_header_size = 27;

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
    int64_t granule;
    uint32_t serial;
    size_t body;  // offset of the body in the buffer
    size_t size;  // header and body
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
    for (size_t i = 0; i < segments; ++i) {
        body_size += data[at + page_header_size + i];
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
    return Page{read_le64(&data[at + 6]), read_le32(&data[at + 14]), body, body - at + body_size};
}

Bytes read_range(std::ifstream& in, std::streamoff from, size_t size) {
    Bytes bytes(size);
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::optional<double> ogg_vorbis_seconds(const fs::path& path) {
    std::error_code error;
    const uintmax_t file_size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in) {
        return std::nullopt;
    }
    // The first page holds only the identification header: "\x01vorbis", version 0,
    // channels, sample rate.
    const Bytes head = read_range(in, 0, 64 * 1024);
    const std::optional<Page> first = page_at(head, 0);
    if (!first || head.size() < first->body + 30 ||
        std::memcmp(&head[first->body], "\x01vorbis", 7) != 0 ||
        read_le32(&head[first->body + 7]) != 0 || head[first->body + 11] == 0) {
        return std::nullopt;
    }
    const uint32_t rate = read_le32(&head[first->body + 12]);
    if (rate == 0) {
        return std::nullopt;
    }
    // The last page of the stream carries the number of samples in its granule
    // position; look for it from the end. A page is at most 65,307 bytes, so the
    // first tail read holds the whole last page; it grows only on damaged files.
    for (uintmax_t tail = 256 * 1024;; tail *= 4) {
        const uintmax_t from = file_size > tail ? file_size - tail : 0;
        const Bytes data = read_range(in, static_cast<std::streamoff>(from),
                                      static_cast<size_t>(file_size - from));
        for (size_t at = data.size() >= page_header_size ? data.size() - page_header_size + 1 : 0;
             at-- > 0;) {
            const std::optional<Page> page = page_at(data, at);
            if (page && page->serial == first->serial && page->granule >= 0) {
                if (page->granule == 0) {
                    return std::nullopt;
                }
                return static_cast<double>(page->granule) / rate;
            }
        }
        if (from == 0) {
            return std::nullopt;
        }
    }
}

}  // namespace rafilon
