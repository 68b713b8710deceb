/*
 * Checks the file side of playback on its own, without a player: where a track's path may lead,
 * which track follows when one ends, and how long an OGG file lasts. The length test works on
 * copies of a placeholder track, damaged in different ways inside a temporary folder.
 */
#include "platform/audio_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/play_list.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

TEST(TrackPath, StaysInsideTheAudioFolder) {
    EXPECT_EQ(resolve_track_path("/audio", "key/067.ogg"),
              std::filesystem::path("/audio/key/067.ogg"));
    // Refused are an empty path, an absolute one and those that climb out. In "key/../../067.ogg"
    // the first ".." only cancels "key"; it is the second that leaves the folder.
    for (const char* outside : {"", "/etc/passwd", "../key/067.ogg", "key/../../067.ogg", ".."}) {
        EXPECT_FALSE(resolve_track_path("/audio", outside).has_value()) << outside;
    }
}

TEST(PlayList, PlayersSplitItAndMoveOnByTheMode) {
    const std::vector<std::string> tracks = split_play_list("a,b,c");
    EXPECT_EQ(tracks, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(split_play_list("").empty());
    EXPECT_EQ(start_index(tracks, "c"), 2u);
    EXPECT_FALSE(start_index(tracks, "d").has_value());
    // The arguments are the index that ended, the number of tracks and the mode: 0 stops, 1
    // repeats the same index, 2 goes on to the next.
    EXPECT_FALSE(track_after_end(1, 3, 0).has_value());
    EXPECT_EQ(track_after_end(1, 3, 1), 1u);
    EXPECT_EQ(track_after_end(1, 3, 2), 2u);
    EXPECT_FALSE(track_after_end(2, 3, 2).has_value());  // the end of the list stops
}

TEST(OggLength, ReadsThePlaceholdersAndRejectsDamagedFiles) {
    const std::string track =
        testing::placeholder_audio_dir() + "/" + testing::placeholder_track(10);
    EXPECT_NEAR(*ogg_vorbis_seconds(track), testing::placeholder_seconds(10), 1e-6);

    std::ifstream in(track, std::ios::binary);
    // The extra brackets round the first iterator keep the line from being read as the declaration
    // of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testing::TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder.file(name), std::ios::binary) << content;
        return folder.file(name);
    };
    std::string flipped = bytes;
    // An exclusive or with a value other than zero is sure to change the byte.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x5A);  // inside the first page
    const std::string damaged[] = {
        write("empty.ogg", ""),
        write("text.ogg", "OggS is not enough"),
        write("first-page-flipped.ogg", flipped),
        write("headers-only.ogg", bytes.substr(0, 60)),
    };
    for (const std::string& file : damaged) {
        EXPECT_FALSE(ogg_vorbis_seconds(file).has_value()) << file;
    }
    EXPECT_FALSE(ogg_vorbis_seconds(folder.file("missing.ogg")).has_value());
    // A cut-off file still has its headers: its length is what is left of it.
    const std::optional<double> half =
        ogg_vorbis_seconds(write("half.ogg", bytes.substr(0, bytes.size() / 2)));
    ASSERT_TRUE(half.has_value());
    EXPECT_LT(*half, testing::placeholder_seconds(10));
}

}  // namespace
}  // namespace rafilon
