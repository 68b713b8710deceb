// MP3 recitations: which file of a reciter folder plays a track, the bounded
// scan of an MP3 file against what the decoder plays of it, and MP3 files the
// scan finds damaged. The MP3 files are made here with lame from the samples of
// the first placeholder track.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio_files.h"
#include "platform/decoding/track_decoder.h"
#include "platform/track_location.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"
#include "tools/mp3_writer.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

// Every frame of the file at PATH as the decoder plays it, the channels mixed.
std::vector<float> decoded(const std::string& path, int& rate) {
    const std::unique_ptr<TrackDecoder> decoder = open_track_decoder(TrackFile(path), {});
    if (!decoder) {
        return {};
    }
    rate = decoder->rate();
    const auto channels = static_cast<size_t>(decoder->channels());
    std::vector<float> frames(4096 * channels), mono;
    for (long count; (count = decoder->read(frames.data(), 4096)) != 0;) {
        for (long i = 0; i < count; ++i) {
            mono.push_back(frames[static_cast<size_t>(i) * channels]);
        }
    }
    return mono;
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TrackLocation, AnMp3FileStandsInForAMissingOggFile) {
    testing::TempFolder audio;
    fs::create_directories(audio.file("k"));
    for (const char* name : {"ogg.ogg", "mp3.mp3", "both.ogg", "both.mp3"}) {
        write_bytes(audio.file(std::string("k/") + name), "x");
    }
    const struct {
        const char* track;
        const char* file;
    } cases[] = {
        {"k/ogg.ogg", "k/ogg.ogg"},   {"k/mp3.ogg", "k/mp3.mp3"},
        {"k/both.ogg", "k/both.ogg"},  // the Ogg file first
        {"k/none.ogg", "k/none.ogg"},  // missing: the name the track gives
        {"k/mp3.mp3", "k/mp3.mp3"},    // a path that names the MP3 file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_track_file(audio.path(), c.track), fs::path(audio.file(c.file))) << c.track;
    }
    EXPECT_FALSE(find_track_file(audio.path(), "../k/mp3.ogg").has_value());
}

// The first placeholder track in several MP3 forms: with the Info header LAME
// writes, and without any header, where the scan counts the frames (at a bit
// rate that leaves the counted megabyte, it goes on by their average size).
TEST(Mp3Scan, MeasuresWhatTheDecoderPlays) {
    int rate = 0;
    const std::vector<float> samples =
        decoded(testing::placeholder_audio_dir() + "/" + testing::placeholder_track(0), rate);
    ASSERT_GT(samples.size(), 0u);
    const double seconds = testing::placeholder_seconds(0);
    const struct {
        const char* name;
        std::vector<std::string> options;
        double
            tolerance;  // beyond the decoder's length: headerless files keep the encoder's padding
    } cases[] = {
        {"VBR with an Info header", {"-V", "6"}, 1e-3},
        {"CBR without a header", {"-b", "64", "-t"}, 0.1},
        {"CBR without a header, over a megabyte", {"-b", "320", "--resample", "44.1", "-t"}, 0.1},
        {"MPEG 2.5 at 8 kHz", {"-b", "16", "--resample", "8", "-t"}, 0.2},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder.file("track.mp3");
        ASSERT_TRUE(write_mp3(path, samples, rate, c.options)) << c.name;
        const TrackScan scan = scan_track(path);
        EXPECT_EQ(scan.state, TrackState::playable) << c.name;
        EXPECT_NEAR(scan.seconds, seconds, c.tolerance) << c.name;
        int played_rate = 0;
        const std::vector<float> played = decoded(path, played_rate);
        ASSERT_GT(played_rate, 0) << c.name;
        EXPECT_NEAR(scan.seconds, static_cast<double>(played.size()) / played_rate, 0.01) << c.name;
    }

    // A tag at the end is no audio; a file cut short is measured to where it was cut.
    const std::string whole = folder.file("whole.mp3");
    ASSERT_TRUE(write_mp3(whole, samples, rate, {"-V", "6"}));
    const std::string bytes = read_bytes(whole);
    write_bytes(folder.file("tagged.mp3"), bytes + "TAG" + std::string(125, 'x'));
    EXPECT_NEAR(scan_track(folder.file("tagged.mp3")).seconds, seconds, 1e-3);
    write_bytes(folder.file("half.mp3"), bytes.substr(0, bytes.size() / 2));
    const TrackScan half = scan_track(folder.file("half.mp3"));
    EXPECT_EQ(half.state, TrackState::playable);
    int half_rate = 0;
    const std::vector<float> half_played = decoded(folder.file("half.mp3"), half_rate);
    EXPECT_NEAR(half.seconds, static_cast<double>(half_played.size()) / half_rate, 2.0);
    EXPECT_LT(half.seconds, seconds * 0.75);
}

TEST(Mp3Scan, FindsADamagedFile) {
    const std::string mp3 =
        read_bytes(testing::placeholder_mp3_dir() + "/" +
                   fs::path(testing::placeholder_track(0)).replace_extension(".mp3").string());
    ASSERT_GT(mp3.size(), 1000u);
    // An ID3v2 tag of SIZE bytes (header included), its body zeros.
    const auto id3 = [](uint32_t size) {
        const uint32_t body = size - 10;
        std::string tag = "ID3\x03";
        tag += std::string(2, '\0');
        for (int shift : {21, 14, 7, 0}) {
            tag += static_cast<char>((body >> shift) & 0x7F);
        }
        return tag + std::string(std::min<uint32_t>(body, 4096), '\0');
    };
    const std::string first_frame = mp3.substr(mp3.find("\xFF\xF3"), 4);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a tag and nothing after it", id3(1000)},
        {"a tag longer than the bound", id3(100 * 1024 * 1024)},
        {"one frame header, then zeros", first_frame + std::string(4096, '\0')},
        {"not MPEG audio", std::string(4096, '\x5A')},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        write_bytes(folder.file("track.mp3"), c.bytes);
        const TrackScan scan = scan_track(folder.file("track.mp3"));
        EXPECT_EQ(scan.state, TrackState::damaged) << c.name;
        EXPECT_EQ(scan.seconds, 0) << c.name;
    }
}

}  // namespace
}  // namespace rafilon
