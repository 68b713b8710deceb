// make_placeholder_audio: writes placeholder recitations, KEY/067.ogg … KEY/077.ogg
// for every reciter folder key, under the folder given, and each folder's
// timings.json; with --mp3, MP3 files instead, KEY/067.mp3 … (for browsers that
// play no Ogg Vorbis). Each track is a hummed phrase per verse, not a
// recitation: the basmala first, each phrase as long as its verse has letters,
// with a pause between (tools/placeholder_layout.h), pitched by reciter and
// surah. The output is deterministic; files already written by this version are
// left alone.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_range.h"
#include "catalogue/track_names.h"
#include "platform/timings_file.h"
#include "tools/mp3_writer.h"
#include "tools/ogg_vorbis_writer.h"
#include "tools/placeholder_layout.h"

namespace {

namespace fs = std::filesystem;

// Bump when the sound or the encoding changes, so that old files are rewritten.
const std::string version_marker = "RAFILON_PLACEHOLDER=3";

constexpr int sample_rate = 22050;
constexpr double pi = 3.14159265358979323846;

// Semitones above the reciter's base note, a major pentatonic run.
constexpr int pentatonic[rafilon::surah_count] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

// A hum of the phrases of LAYOUT: a voice-like tone whose loudness sways with
// the syllables, rising in pitch through each phrase and silent between them.
std::vector<float> hummed_phrases(const rafilon::PlaceholderLayout& layout, int reciter,
                                  int surah) {
    const double base_hz = 110.0 * std::pow(2.0, (reciter * 2 + pentatonic[surah]) / 12.0);
    std::vector<float> samples(static_cast<size_t>(layout.seconds * sample_rate));
    for (const rafilon::VerseTime& phrase : layout.phrases) {
        const auto first = static_cast<size_t>(phrase.start * sample_rate);
        const auto last = std::min(samples.size(), static_cast<size_t>(phrase.end * sample_rate));
        const double length = phrase.end - phrase.start;
        double phase = 0;
        for (size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / sample_rate;
            const double edge = std::fmin(1.0, std::fmin(t, length - t) / 0.03);
            const double sway = 0.7 + 0.3 * std::sin(2 * pi * 4.5 * t);
            phase += 2 * pi * base_hz * (1 + 0.06 * t / length) / sample_rate;
            const double tone =
                std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
            samples[i] = static_cast<float>(0.2 * edge * sway * tone);
        }
    }
    return samples;
}

// A file this version wrote carries the marker in its comment header (an Ogg
// file) or its ID3v2 tag (an MP3 file), near the start.
// Anything but a regular file (a FIFO would block the read) is replaced.
bool is_current(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head.find(version_marker) != std::string::npos;
}

// The exact times of the phrases of every track in FOLDER, written when the file
// does not hold them already.
bool write_timings(const fs::path& folder) {
    std::vector<rafilon::SurahTimes> surahs;
    for (int s = 0; s < rafilon::surah_count; ++s) {
        surahs.push_back({rafilon::first_surah_number + s, rafilon::placeholder_layout(s).phrases});
    }
    const std::string text = rafilon::timings_json(surahs) + "\n";
    const fs::path path = folder / "timings.json";
    return rafilon::read_small_file(path, text.size() + 1) == text ||
           rafilon::write_file_whole(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    const bool mp3 = argc == 3 && std::string(argv[1]) == "--mp3";
    if (argc != 2 && !mp3) {
        std::cerr << "usage: make_placeholder_audio [--mp3] OUTPUT_DIR\n";
        return 2;
    }
    const fs::path root = argv[argc - 1];
    int written = 0;
    for (size_t r = 0; r < rafilon::reciter_entries.size(); ++r) {
        const fs::path folder = root / rafilon::reciter_entries[r].folder_key;
        std::error_code error;
        fs::create_directories(folder, error);
        for (int s = 0; s < rafilon::surah_count; ++s) {
            fs::path path = folder / rafilon::track_file_name(rafilon::first_surah_number + s);
            if (mp3) {
                path.replace_extension(".mp3");
            }
            if (is_current(path)) {
                continue;
            }
            const std::string title =
                "Placeholder hum for surah " + std::to_string(rafilon::first_surah_number + s);
            // Written aside and renamed, so an interrupted build leaves no half file.
            const fs::path partial = path.string() + ".partial";
            const int serial = 6700 + static_cast<int>(r) * 100 + s;
            const std::string artist = "Rafilon placeholder (not a recitation)";
            const std::vector<float> samples =
                hummed_phrases(rafilon::placeholder_layout(s), static_cast<int>(r), s);
            const bool encoded =
                mp3 ? rafilon::write_mp3(
                          partial, samples, sample_rate,
                          {"-V", "6", "--tt", title, "--ta", artist, "--tc", version_marker})
                    : rafilon::write_ogg_vorbis(
                          partial, samples, sample_rate,
                          {"TITLE=" + title, "ARTIST=" + artist, version_marker}, serial);
            if (!encoded) {
                std::cerr << "make_placeholder_audio: cannot write " << path << "\n";
                return 1;
            }
            fs::rename(partial, path, error);
            if (error) {
                std::cerr << "make_placeholder_audio: cannot write " << path << ": "
                          << error.message() << "\n";
                return 1;
            }
            ++written;
        }
        if (!write_timings(folder)) {
            std::cerr << "make_placeholder_audio: cannot write " << folder / "timings.json"
                      << "\n";
            return 1;
        }
    }
    if (written > 0) {
        std::cout << "make_placeholder_audio: wrote " << written << " placeholder tracks under "
                  << root << "\n";
    }
    return 0;
}
