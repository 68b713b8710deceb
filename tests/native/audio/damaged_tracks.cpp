/*
 * These helpers make broken or cut Ogg files out of the first placeholder track. Each table entry
 * pairs a name and the state expected of the scan with a function that writes the file at a given
 * path. The bytes are read afresh for each file, then cut, padded with zeros or edited at fixed
 * places in an Ogg page. Where an edit should be the only thing wrong, seal_page sets the checksum
 * again, or the page would be refused for that instead.
 */
#include "tests/native/audio/damaged_tracks.h"

#include <ogg/ogg.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/audio/placeholder_audio.h"

namespace rafilon::testing {

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing here brings a failed write to light; the destructor would close the file without a
    // word.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

namespace {

namespace fs = std::filesystem;

// The count is widened before the shift, as 40 * 2^30 = 42,949,672,960 does not fit in 32 bits.
constexpr uintmax_t hole_size = uintmax_t{40} << 30;

std::string placeholder_bytes() {
    std::ifstream in(placeholder_audio_dir() + "/" + placeholder_track(0), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// BYTES, then zeros up to SIZE: a sparse file when it is large.
void write_padded(const std::string& path, const std::string& bytes, uintmax_t size) {
    write_bytes(path, bytes);
    fs::resize_file(path, size);
}

// AT must be the start of a page. Byte 26 of the 27-byte header counts the lacing values that
// follow it, and their sum is the size of the body: one value of 30 gives 27 + 1 + 30 = 58. The
// casts keep values above 127 from turning negative.
size_t page_size(const std::string& bytes, size_t at) {
    const auto segments = static_cast<unsigned char>(bytes[at + 26]);
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) {
        size += static_cast<unsigned char>(bytes[at + 27 + i]);
    }
    return size;
}

// The end of the page after the three header packets: the placeholder's headers
// take two pages.
size_t first_audio_page_end(const std::string& bytes) {
    size_t at = 0;
    for (int page = 0; page < 3; ++page) {
        at += page_size(bytes, at);
    }
    return at;
}

// Each Ogg page starts with "OggS", so the last match gives the offset from which header fields
// are counted.
size_t last_page(const std::string& bytes) {
    return bytes.rfind("OggS");
}

// Sets the checksum of the page at AT after an edit, with libogg's own code.
void seal_page(std::string& bytes, size_t at) {
    // The page points into BYTES itself, so libogg writes the new checksum straight into the
    // string.
    auto* header = reinterpret_cast<unsigned char*>(&bytes[at]);
    const long header_size = 27 + header[26];
    ogg_page page{header, header_size, header + header_size,
                  static_cast<long>(page_size(bytes, at)) - header_size};
    ogg_page_checksum_set(&page);
}

// Bytes 6 to 13 of a page header hold the granule position, lowest byte first. In a Vorbis stream
// it counts samples, so at 22050 Hz ten hours end at 793,800,000 and one more is over.
void write_with_last_granule(const std::string& path, int64_t granule) {
    std::string bytes = placeholder_bytes();
    const size_t at = last_page(bytes);
    for (int i = 0; i < 8; ++i) {
        bytes[at + 6 + static_cast<size_t>(i)] = static_cast<char>(granule >> (8 * i));
    }
    seal_page(bytes, at);
    write_bytes(path, bytes);
}

const std::vector<DamagedTrack> tracks = {
    {"empty", TrackState::damaged, [](const std::string& path) { write_bytes(path, ""); }},
    {"text", TrackState::damaged,
     [](const std::string& path) { write_bytes(path, "OggS is not enough"); }},
    {"a byte of the first page flipped", TrackState::damaged,
     [](const std::string& path) {
         std::string bytes = placeholder_bytes();
         // The XOR with a value other than zero is sure to change the byte. The page is not sealed
         // again, so its checksum no longer fits.
         bytes[40] = static_cast<char>(bytes[40] ^ 0x5A);
         write_bytes(path, bytes);
     }},
    {"the first page, then zeros", TrackState::damaged,
     [](const std::string& path) {
         const std::string bytes = placeholder_bytes();
         write_padded(path, bytes.substr(0, page_size(bytes, 0)), 1 << 20);
     }},
    {"the headers and the first audio page, then zeros", TrackState::damaged,
     [](const std::string& path) {
         const std::string bytes = placeholder_bytes();
         write_padded(path, bytes.substr(0, first_audio_page_end(bytes)), 1 << 20);
     }},
    {"4096 bytes, then a hole of 40 GB", TrackState::damaged,
     [](const std::string& path) {
         write_padded(path, placeholder_bytes().substr(0, 4096), hole_size);
     }},
    {"two streams with a hole of 40 GB between", TrackState::damaged,
     [](const std::string& path) {
         // The order matters: the first stream is padded to the full size, and only then does the
         // second go on at the new end, behind the hole.
         write_padded(path, placeholder_bytes(), hole_size);
         std::ifstream second(placeholder_audio_dir() + "/" + placeholder_track(1),
                              std::ios::binary);
         std::ofstream(path, std::ios::binary | std::ios::app) << second.rdbuf();
     }},
    {"a last granule of 2^62 samples", TrackState::damaged,
     [](const std::string& path) { write_with_last_granule(path, int64_t{1} << 62); }},
    {"a last granule of just over 10 hours", TrackState::damaged,
     [](const std::string& path) { write_with_last_granule(path, 10 * 3600 * 22050 + 1); }},
    {"a sample rate of 1 Hz", TrackState::damaged,
     [](const std::string& path) {
         std::string bytes = placeholder_bytes();
         // The 12 bytes are the packet type, "vorbis", the version and the channel count: 1 + 6 +
         // 4 + 1.
         const size_t rate = 27 + 1 + 12;  // page header, one lacing value, into the packet
         // The length 4 is given because the string would otherwise end at the first zero byte.
         // The lowest byte comes first, so these four read as 1.
         bytes.replace(rate, 4, std::string("\x01\x00\x00\x00", 4));
         seal_page(bytes, 0);
         write_bytes(path, bytes);
     }},
    {"a FIFO", TrackState::not_a_file,
     [](const std::string& path) {
         // mkfifo fails when something is already at the path, so the caller has to clear it.
         if (::mkfifo(path.c_str(), 0600) != 0) {
             throw std::runtime_error("cannot make the FIFO " + path);
         }
     }},
    {"a folder", TrackState::not_a_file,
     [](const std::string& path) { fs::create_directory(path); }},
    {"nothing", TrackState::missing, [](const std::string&) {}},
};

// Tracks whose stream does not end as it should but plays up to its last whole page.
const std::vector<DamagedTrack> cut_tracks = {
    {"cut in half", TrackState::playable,
     [](const std::string& path) {
         const std::string bytes = placeholder_bytes();
         // The cut pays no heed to page borders, so the file may end inside a page, and the page
         // that ends the stream is gone.
         write_bytes(path, bytes.substr(0, bytes.size() / 2));
     }},
    {"no end-of-stream flag", TrackState::playable,
     [](const std::string& path) {
         std::string bytes = placeholder_bytes();
         const size_t at = last_page(bytes);
         // Bit 0x04 of the header's flag byte marks the last page of a stream; the other flags are
         // kept.
         bytes[at + 5] = static_cast<char>(bytes[at + 5] & ~0x04);
         seal_page(bytes, at);
         write_bytes(path, bytes);
     }},
};

}  // namespace

const std::vector<DamagedTrack>& damaged_tracks() {
    return tracks;
}

const std::vector<DamagedTrack>& cut_short_tracks() {
    return cut_tracks;
}

void write_track_with_hole(const std::string& path) {
    const std::string bytes = placeholder_bytes();
    const size_t last = last_page(bytes);
    // The last page goes behind the hole unchanged. Its checksum and granule position still hold,
    // so the length can be read from it as before.
    write_padded(path, bytes.substr(0, last), hole_size);
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes.substr(last);
}

}  // namespace rafilon::testing
