/*
 * These helpers write Ogg Vorbis files that hold several streams end to end, or one whose granule
 * positions start late. Each stream is encoded to a file of its own, read back as bytes and joined
 * to the others in memory. The table gives what the scan should find for each result.
 */
#include "tests/native/audio/joined_tracks.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/audio/placeholder_audio.h"
#include "tests/native/audio/damaged_tracks.h"
#include "tools/ogg_vorbis_writer.h"

namespace rafilon::testing {

namespace {

constexpr int rate = 22050;
constexpr int64_t hour = int64_t{3600} * rate;

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One stream of a tone SECONDS long, written aside from PATH, as bytes.
std::string stream(const std::string& path, double seconds, int serial, int64_t first_granule = 0,
                   int sample_rate = rate) {
    // The sample count is rounded: 1.5 seconds at 22050 Hz make 33,075 samples.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * sample_rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * static_cast<float>(std::sin(0.06 * static_cast<double>(i)));
    }
    // Each call removes its side file before it returns, so several calls in one expression can
    // share the name.
    const std::string aside = path + ".stream";
    if (!write_ogg_vorbis(aside, samples, sample_rate, {}, serial, first_granule)) {
        throw std::runtime_error("cannot write " + aside);
    }
    const std::string bytes = file_bytes(aside);
    std::filesystem::remove(aside);
    return bytes;
}

}  // namespace

const std::vector<JoinedTrack>& joined_tracks() {
    // The table is built on the first call and kept, so the reference stays valid for later
    // callers.
    static const std::vector<JoinedTrack> tracks = {
        {"the eleven placeholder tracks joined", true, joined_placeholders_seconds(), false,
         write_joined_placeholders},
        {"a stream cut from one 5 hours longer", true, 3, false,
         [](const std::string& path) { write_bytes(path, stream(path, 3, 1, 5 * hour)); }},
        {"three streams, the second cut from one 20 hours longer", true, 4.5, false,
         [](const std::string& path) {
             // The streams have serial numbers of their own, as chained streams must. They add up
             // to 1.5 + 2 + 1 = 4.5 seconds, however late the second starts.
             write_bytes(path,
                         stream(path, 1.5, 1) + stream(path, 2, 2, 20 * hour) + stream(path, 1, 3));
         }},
        {"two streams, the second cut short", true, 0, true,
         [](const std::string& path) {
             // Three quarters of the bytes need not be three quarters of the 8 seconds, so the
             // entry gives 0 as its length.
             const std::string second = stream(path, 8, 2);
             write_bytes(path, stream(path, 3, 1) + second.substr(0, second.size() * 3 / 4));
         }},
        {"a second stream at another sample rate", false, 0, false,
         [](const std::string& path) {
             write_bytes(path, stream(path, 3, 1) + stream(path, 2, 2, 0, 16000));
         }},
    };
    return tracks;
}

void write_joined_placeholders(const std::string& path) {
    std::string bytes;
    for (int i = 0; i < 11; ++i) {
        bytes += file_bytes(placeholder_audio_dir() + "/" + placeholder_track(i));
    }
    write_bytes(path, bytes);
}

double joined_placeholders_seconds() {
    double seconds = 0;
    // This must cover the same tracks, 0 to 10, as write_joined_placeholders joins.
    for (int i = 0; i < 11; ++i) {
        seconds += placeholder_seconds(i);
    }
    return seconds;
}

}  // namespace rafilon::testing
