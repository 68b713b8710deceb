#include "platform/mp3_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace rafilon {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t header_size = 4;
constexpr size_t id3v2_header_size = 10;
// The audio starts within this much of the file start (a tag may carry a cover
// picture), after at most this many tags.
constexpr uint64_t tags_limit = 4 * 1024 * 1024;
constexpr int max_tags = 8;
// Bytes after the tags searched for the first frame (padding, a stray byte).
constexpr size_t sync_window = 64 * 1024;
// The largest layer III frame: 320 kb/s at 32 kHz, padded.
constexpr size_t max_frame_size = 1441;
// The frames counted one by one when no header gives their number.
constexpr uint64_t counted_bytes = 1024 * 1024;
constexpr double max_seconds = 10 * 3600;

struct Frame {
    int rate;
    int samples;  // a frame's samples per channel
    size_t size;  // header and data
    size_t side_info;
};

uint32_t read_be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

uint32_t read_le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The layer III frame whose header is at P.
std::optional<Frame> frame_at(const unsigned char* p) {
    static constexpr int mpeg1_kbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int mpeg2_kbps[16] = {0,  8,  16, 24,  32,  40,  48,  56,
                                           64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr int mpeg1_rates[3] = {44100, 48000, 32000};
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = (p[1] >> 3) & 3;  // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const int layer = (p[1] >> 1) & 3;    // 1 layer III
    const int bitrate_index = p[2] >> 4;
    const int rate_index = (p[2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrate_index == 0 || bitrate_index == 15 ||
        rate_index == 3) {
        return std::nullopt;
    }
    const bool mpeg1 = version == 3;
    const int rate = mpeg1_rates[rate_index] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    const int kbps = (mpeg1 ? mpeg1_kbps : mpeg2_kbps)[bitrate_index];
    const bool mono = (p[3] >> 6) == 3;
    const size_t size =
        static_cast<size_t>((mpeg1 ? 144000 : 72000) * kbps / rate) + ((p[2] >> 1) & 1);
    const size_t side_info = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return Frame{rate, mpeg1 ? 1152 : 576, size, side_info};
}

// The size of the ID3v2 tag at P (its header, body and footer), or 0 when none starts there.
uint64_t id3v2_size(const unsigned char* p) {
    if (std::memcmp(p, "ID3", 3) != 0 || p[3] == 0xFF || p[4] == 0xFF ||
        ((p[6] | p[7] | p[8] | p[9]) & 0x80)) {
        return 0;
    }
    const uint64_t body = uint64_t{p[6]} << 21 | uint64_t{p[7]} << 14 | uint64_t{p[8]} << 7 | p[9];
    return id3v2_header_size + body + ((p[5] & 0x10) ? id3v2_header_size : 0);
}

// Where the audio ends in FILE: before an ID3v1 tag and an APE tag at its end.
uint64_t audio_end(const TrackFile& file) {
    uint64_t end = file.size();
    if (end >= 128 && file.read(end - 128, 3) == Bytes{'T', 'A', 'G'}) {
        end -= 128;
    }
    if (end >= 32) {
        const Bytes footer = file.read(end - 32, 32);
        if (footer.size() == 32 && std::memcmp(footer.data(), "APETAGEX", 8) == 0) {
            const uint64_t size =
                read_le32(&footer[12]) + ((read_le32(&footer[20]) & 0x80000000u) ? 32u : 0u);
            end = size <= end ? end - size : 0;
        }
    }
    return end;
}

// The frames the first frame's Xing, Info or VBRI header counts, less the
// delay and padding of a LAME header, in samples; and the bytes of the stream
// it gives (0 when it does not).
struct CountedStream {
    uint64_t samples;
    uint64_t bytes;
};

std::optional<CountedStream> header_count(const Bytes& data, size_t at, const Frame& frame) {
    if (at + frame.size > data.size()) {
        return std::nullopt;
    }
    const unsigned char* xing = data.data() + at + header_size + frame.side_info;
    const unsigned char* end = data.data() + at + frame.size;
    if (end - xing >= 8 &&
        (std::memcmp(xing, "Xing", 4) == 0 || std::memcmp(xing, "Info", 4) == 0)) {
        const uint32_t flags = read_be32(xing + 4);
        const unsigned char* field = xing + 8;
        const auto next = [&](size_t size) {
            const unsigned char* here = field;
            field += size;
            return field <= end ? here : nullptr;
        };
        const unsigned char* frames = (flags & 1) ? next(4) : nullptr;
        const unsigned char* bytes = (flags & 2) ? next(4) : nullptr;
        if ((flags & 4) && !next(100)) {
            return std::nullopt;
        }
        if ((flags & 8) && !next(4)) {
            return std::nullopt;
        }
        if (!frames) {
            return std::nullopt;
        }
        uint64_t samples = uint64_t{read_be32(frames)} * static_cast<uint64_t>(frame.samples);
        // The LAME header: the encoder's name, then at 21 bytes in the delay and
        // the padding, 12 bits each.
        if (end - field >= 24 &&
            (std::memcmp(field, "LAME", 4) == 0 || std::memcmp(field, "Lav", 3) == 0)) {
            const unsigned char* gap = field + 21;
            const uint64_t dropped = ((uint64_t{gap[0]} << 4) | (gap[1] >> 4)) +
                                     (((uint64_t{gap[1]} & 0x0F) << 8) | gap[2]);
            samples = samples > dropped ? samples - dropped : 0;
        }
        return CountedStream{samples, bytes ? read_be32(bytes) : 0};
    }
    const unsigned char* vbri = data.data() + at + header_size + 32;
    if (end - vbri >= 18 && std::memcmp(vbri, "VBRI", 4) == 0) {
        return CountedStream{uint64_t{read_be32(vbri + 14)} * static_cast<uint64_t>(frame.samples),
                             read_be32(vbri + 10)};
    }
    return std::nullopt;
}

// Where in DATA, within the window, the first frame starts that another frame follows.
std::optional<size_t> first_frame(const Bytes& data) {
    for (size_t at = 0; at < sync_window && at + header_size <= data.size(); ++at) {
        const std::optional<Frame> frame = frame_at(&data[at]);
        if (!frame) {
            continue;
        }
        const size_t next = at + frame->size;
        if (next + header_size <= data.size()) {
            const std::optional<Frame> second = frame_at(&data[next]);
            if (second && second->rate == frame->rate) {
                return at;
            }
        }
    }
    return std::nullopt;
}

// The samples of the frames from FROM to END in FILE: counted one by one up to
// the bound, the rest by the average frame size.
uint64_t counted_samples(const TrackFile& file, uint64_t from, uint64_t end, const Frame& first) {
    const Bytes data = file.read(from, static_cast<size_t>(std::min(end - from, counted_bytes)));
    uint64_t frames = 0;
    size_t at = 0;
    while (at + header_size <= data.size()) {
        const std::optional<Frame> frame = frame_at(&data[at]);
        if (!frame || frame->rate != first.rate) {
            break;
        }
        ++frames;
        at += frame->size;
    }
    if (from + at < end && at > 0) {
        frames = static_cast<uint64_t>(static_cast<double>(frames) *
                                       static_cast<double>(end - from) / static_cast<double>(at));
    }
    return frames * static_cast<uint64_t>(first.samples);
}

}  // namespace

bool starts_like_mp3(const Bytes& bytes) {
    return bytes.size() >= header_size &&
           (std::memcmp(bytes.data(), "ID3", 3) == 0 || frame_at(bytes.data()).has_value());
}

TrackScan scan_mp3(const TrackFile& file) {
    if (!file.is_open()) {
        return {file.state()};
    }
    const TrackScan damaged{TrackState::damaged};
    uint64_t start = 0;
    for (int tags = 0;; ++tags) {
        const Bytes head = file.read(start, id3v2_header_size);
        const uint64_t tag = head.size() == id3v2_header_size ? id3v2_size(head.data()) : 0;
        if (tag == 0) {
            break;
        }
        start += tag;
        if (start > tags_limit || tags == max_tags) {
            return damaged;
        }
    }
    const Bytes data = file.read(start, sync_window + 2 * max_frame_size);
    const std::optional<size_t> found = first_frame(data);
    if (!found) {
        return damaged;
    }
    const Frame frame = *frame_at(&data[*found]);
    const uint64_t first = start + *found;
    const uint64_t end = audio_end(file);
    if (end <= first) {
        return damaged;
    }
    double samples = 0;
    if (const std::optional<CountedStream> counted = header_count(data, *found, frame)) {
        samples = static_cast<double>(counted->samples);
        const uint64_t present = end - first;
        if (counted->bytes > present) {
            samples *= static_cast<double>(present) / static_cast<double>(counted->bytes);
        }
    } else {
        samples = static_cast<double>(counted_samples(file, first, end, frame));
    }
    const double seconds = samples / frame.rate;
    if (seconds <= 0 || seconds > max_seconds) {
        return damaged;
    }
    return {TrackState::playable, seconds};
}

}  // namespace rafilon
