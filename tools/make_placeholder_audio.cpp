// make_placeholder_audio: writes placeholder recitations, KEY/067.ogg … KEY/077.ogg
// for every reciter folder key, under the folder given. Each track is a soft chime
// pattern, not a recitation: phrases of as many rising notes as the surah's
// position in the list (one for 067, eleven for 077), pitched by reciter. The
// output is deterministic; files already written by this version are left alone.
#include <vorbis/vorbisenc.h>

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

namespace {

namespace fs = std::filesystem;

// Bump when the sound or the encoding changes, so that old files are rewritten.
const std::string version_marker = "RAFILON_PLACEHOLDER=2";

constexpr int sample_rate = 22050;
constexpr double pi = 3.14159265358979323846;

// Semitones above the reciter's base note, a major pentatonic run.
constexpr int pentatonic[rafilon::surah_count] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

std::vector<float> chime_pattern(int reciter, int surah) {
    const double seconds = 24 + surah;
    const double base_hz = 220.0 * std::pow(2.0, reciter * 2 / 12.0);
    const double note_seconds = 0.4;
    const double phrase_seconds = (surah + 1) * note_seconds + 1.6;
    std::vector<float> samples(static_cast<size_t>(seconds * sample_rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        const double in_phrase = std::fmod(t, phrase_seconds);
        const int note = static_cast<int>(in_phrase / note_seconds);
        if (note > surah) {
            continue;  // the rest between phrases
        }
        const double in_note = in_phrase - note * note_seconds;
        const double hz = base_hz * std::pow(2.0, pentatonic[note] / 12.0);
        const double attack = std::fmin(1.0, in_note / 0.01);
        const double envelope = attack * std::exp(-in_note * 5.0);
        const double tone = std::sin(2 * pi * hz * in_note) + 0.2 * std::sin(4 * pi * hz * in_note);
        samples[i] = static_cast<float>(0.22 * envelope * tone);
    }
    return samples;
}

bool write_pages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    return static_cast<bool>(out);
}

// Encodes mono SAMPLES as Ogg Vorbis into PATH.
bool write_ogg(const fs::path& path, const std::vector<float>& samples, const std::string& title,
               int serial) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sample_rate, 0.0f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Rafilon placeholder (not a recitation)");
    vorbis_comment_add(&comment, version_marker.c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    bool ok = write_pages(out, stream, true);

    constexpr size_t chunk = 4096;
    size_t done = 0;
    bool end_of_stream = false;
    while (ok && !end_of_stream) {
        const size_t n = std::min(chunk, samples.size() - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<long>(done),
                      samples.begin() + static_cast<long>(done + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                end_of_stream = end_of_stream || packet.e_o_s;
                ok = ok && write_pages(out, stream, false);
            }
        }
    }
    ok = ok && write_pages(out, stream, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    out.close();
    return ok && static_cast<bool>(out);
}

// A file this version wrote carries the marker in its comment header, near the start.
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_placeholder_audio OUTPUT_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    int written = 0;
    for (size_t r = 0; r < rafilon::reciter_entries.size(); ++r) {
        const fs::path folder = root / rafilon::reciter_entries[r].folder_key;
        std::error_code error;
        fs::create_directories(folder, error);
        for (int s = 0; s < rafilon::surah_count; ++s) {
            const fs::path path =
                folder / rafilon::track_file_name(rafilon::first_surah_number + s);
            if (is_current(path)) {
                continue;
            }
            const std::string title =
                "Placeholder tone for surah " + std::to_string(rafilon::first_surah_number + s);
            // Written aside and renamed, so an interrupted build leaves no half file.
            const fs::path partial = path.string() + ".partial";
            const int serial = 6700 + static_cast<int>(r) * 100 + s;
            if (!write_ogg(partial, chime_pattern(static_cast<int>(r), s), title, serial)) {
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
    }
    if (written > 0) {
        std::cout << "make_placeholder_audio: wrote " << written << " placeholder tracks under "
                  << root << "\n";
    }
    return 0;
}
