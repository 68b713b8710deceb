/*
 * These tests check how a track path is resolved inside the audio folder, how a play list is split
 * and stepped through, and what scan_track reports of a file's state, length and early end. The
 * scan tests write their files into a temporary folder, scan them and compare the result with the
 * known length of a placeholder track. For joined streams the measure is what vorbisfile itself
 * finds, so scan and decoder have to agree.
 */
#include "platform/audio_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <fstream>

#include "platform/play_list.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/native/audio/damaged_tracks.h"
#include "tests/native/audio/joined_tracks.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

TEST(TrackPath, StaysInsideTheAudioFolder) {
    EXPECT_EQ(resolve_track_path("/audio", "key/067.ogg"),
              std::filesystem::path("/audio/key/067.ogg"));
    // The empty path, an absolute one and those that climb out must all give no value.
    // "key/../../067.ogg" goes down one folder and up two, so from /audio it would end at
    // /067.ogg.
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
    // The arguments are the index, the number of tracks and the mode. After track 1 of 3, mode 0
    // stops, mode 1 gives 1 again and mode 2 gives 2.
    EXPECT_FALSE(track_after_end(1, 3, 0).has_value());
    EXPECT_EQ(track_after_end(1, 3, 1), 1u);
    EXPECT_EQ(track_after_end(1, 3, 2), 2u);
    EXPECT_FALSE(track_after_end(2, 3, 2).has_value());  // the end of the list stops
}

TEST(TrackScan, ReadsTheLengthFromTheLastPage) {
    const std::string track =
        testing::placeholder_audio_dir() + "/" + testing::placeholder_track(10);
    const TrackScan scan = scan_track(track);
    EXPECT_EQ(scan.state, TrackState::playable);
    EXPECT_NEAR(scan.seconds, testing::placeholder_seconds(10), 1e-6);
    EXPECT_FALSE(scan.cut_short);

    testing::TempFolder folder;
    // A tag after the last page is passed over.
    std::ifstream in(track, std::ios::binary);
    // "TAG" and 125 more bytes make 128, the size of an ID3v1 tag.
    std::ofstream(folder.file("tagged.ogg"), std::ios::binary)
        << in.rdbuf() << "TAG" << std::string(125, 'x');
    EXPECT_NEAR(scan_track(folder.file("tagged.ogg")).seconds, testing::placeholder_seconds(10),
                1e-6);
    // So are 200 KB of other bytes.
    in.clear();
    // The first copy left the read position at the end. Without going back, the second would
    // insert nothing, which sets the output's fail bit and keeps the junk from being written too.
    in.seekg(0);
    std::string junk(200 * 1024, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) {
        junk[i] = static_cast<char>(i * 7919 % 251);
    }
    std::ofstream(folder.file("trailing.ogg"), std::ios::binary) << in.rdbuf() << junk;
    const TrackScan trailing = scan_track(folder.file("trailing.ogg"));
    EXPECT_EQ(trailing.state, TrackState::playable);
    EXPECT_NEAR(trailing.seconds, testing::placeholder_seconds(10), 1e-6);
    // Only the start and the end of the file are read.
    testing::write_track_with_hole(folder.file("hole.ogg"));
    const TrackScan hole = scan_track(folder.file("hole.ogg"));
    EXPECT_EQ(hole.state, TrackState::playable);
    EXPECT_NEAR(hole.seconds, testing::track_with_hole_seconds, 1e-6);
}

TEST(TrackScan, AFileCutShortIsMeasuredToItsLastWholePage) {
    testing::TempFolder folder;
    const double whole = testing::placeholder_seconds(0);
    const std::vector<testing::DamagedTrack>& cut = testing::cut_short_tracks();
    // The entries are taken by position: 0 is the file cut in half, 1 the one without the
    // end-of-stream flag.
    cut[0].write(folder.file("half.ogg"));
    const TrackScan half = scan_track(folder.file("half.ogg"));
    EXPECT_EQ(half.state, TrackState::playable);
    // Where the last whole page ends depends on the page sizes, so the length is only held between
    // bounds.
    EXPECT_GT(half.seconds, 1);
    EXPECT_LT(half.seconds, whole);
    EXPECT_TRUE(half.cut_short);
    cut[1].write(folder.file("no-end.ogg"));
    const TrackScan no_end = scan_track(folder.file("no-end.ogg"));
    EXPECT_EQ(no_end.state, TrackState::playable);
    EXPECT_NEAR(no_end.seconds, whole, 1e-6);
    EXPECT_TRUE(no_end.cut_short);
}

// The length that vorbisfile finds for the file at PATH.
double decoder_seconds(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return -1;
    }
    // The -1 asks for the total over all the chained streams, not for that of one.
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

TEST(TrackScan, MeasuresChainedStreamsAndLateStartsAsTheDecoderPlaysThem) {
    testing::TempFolder folder;
    for (const testing::JoinedTrack& joined : testing::joined_tracks()) {
        const std::string path = folder.file("track.ogg");
        joined.write(path);
        const TrackScan scan = scan_track(path);
        if (!joined.playable) {
            EXPECT_EQ(scan.state, TrackState::damaged) << joined.name;
            continue;
        }
        EXPECT_EQ(scan.state, TrackState::playable) << joined.name;
        EXPECT_NEAR(scan.seconds, decoder_seconds(path), 1e-9) << joined.name;
        if (joined.seconds > 0) {
            EXPECT_NEAR(scan.seconds, joined.seconds, 0.05) << joined.name;
        }
        EXPECT_EQ(scan.cut_short, joined.cut_short) << joined.name;
    }
}

TEST(TrackScan, FindsWhatIsWrongWithADamagedFile) {
    testing::TempFolder folder;
    for (const testing::DamagedTrack& damaged : testing::damaged_tracks()) {
        const std::string path = folder.file("track.ogg");
        // Some cases leave a FIFO or a folder at the path, which the next could not write over,
        // and the case "nothing" needs the path to be free.
        std::filesystem::remove_all(path);
        damaged.write(path);
        const TrackScan scan = scan_track(path);
        EXPECT_EQ(scan.state, damaged.state) << damaged.name;
        EXPECT_EQ(scan.seconds, 0) << damaged.name;
    }
}

}  // namespace
}  // namespace rafilon
