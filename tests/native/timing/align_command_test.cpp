/*
 * Checks how a recording is matched to the verses of a surah, judged by the exit code and by what
 * reaches the two output streams. Most tests call align_track directly with string streams, while
 * the usage cases pass a whole argument list through run. The recordings are synthesised into a
 * temporary folder, so the true verse starts are known. Code 0 comes with timings, 1 means the
 * file cannot be decoded, 2 bad usage and 3 sound that is no credible recitation.
 */
#include "program/native/align_track.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/verse_ranges.h"
#include "platform/timings_file.h"
#include "program/native/run.h"
#include "tests/native/audio/damaged_tracks.h"
#include "tests/native/timing/recorded_recitations.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

int run_with(std::vector<std::string> args) {
    // The name goes in before any pointer is taken, because inserting moves the strings and would
    // leave earlier pointers dangling. args is a copy that owns the text until run returns.
    args.insert(args.begin(), "rafilon");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    return run(static_cast<int>(argv.size()), argv.data());
}

TEST(AlignCommand, PrintsEveryVerseOfARecordingInTheTimingsLayout) {
    testing::TempFolder folder;
    // The index counts from surah 67, so 4 gives 71, the number passed to align_track below.
    const SurahVerses surah = surah_verses(4);  // Nuh, 28 verses
    testing::RecitationStyle style;
    style.waqf_letters = 60;
    style.pace_change = 0.2;
    const testing::Recitation recitation = testing::synthetic_recitation(surah, style);
    testing::write_recording(folder.file("071.ogg"), recitation.samples);

    std::ostringstream out, err;
    ASSERT_EQ(align_track(folder.file("071.ogg"), 71, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().rfind("{\"71:0\":[", 0), 0u) << out.str();
    const std::optional<VerseTimes> times = surah_times_in(out.str(), surah);
    ASSERT_TRUE(times) << out.str();
    // The sizes must match before the loop, which indexes both lists by i.
    ASSERT_EQ(times->size(), recitation.starts.size());
    for (size_t i = 0; i < times->size(); ++i) {
        EXPECT_NEAR((*times)[i].start, recitation.starts[i], 0.25) << "verse " << i;
    }
}

// Both files decode without trouble and last 90 s, so code 3 is about their content, unlike the
// code 1 of an unreadable file.
TEST(AlignCommand, ExitsThreeWithNothingPrintedForWhatIsNoRecitation) {
    testing::TempFolder folder;
    testing::write_recording(folder.file("tone.ogg"), testing::steady_tone(90));
    testing::write_recording(folder.file("silence.ogg"), std::vector<float>(8000 * 90, 0.0f));
    for (const char* name : {"tone.ogg", "silence.ogg"}) {
        std::ostringstream out, err;
        EXPECT_EQ(align_track(folder.file(name), 67, out, err), 3) << name;
        EXPECT_EQ(out.str(), "") << name;
        EXPECT_NE(err.str().find("no credible recitation of surah 67"), std::string::npos)
            << err.str();
    }
}

TEST(AlignCommand, ExitsOneForAFileThatCannotBeDecoded) {
    testing::TempFolder folder;
    std::ofstream(folder.file("text.ogg")) << "not a recording";
    testing::write_track_with_hole(folder.file("hole.ogg"));  // 40 GB, nearly all of it zeros
    for (const std::string& path : {folder.file("missing.ogg"), folder.file("text.ogg"),
                                    folder.path(), folder.file("hole.ogg")}) {
        std::ostringstream out, err;
        EXPECT_EQ(align_track(path, 67, out, err), 1) << path;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
    }
}

// 66 and 78 lie just outside the accepted surahs, 67 to 77. The test makes no x.ogg, so getting 2
// instead of 1 shows that the arguments are refused before the file is opened.
TEST(AlignCommand, ExitsTwoForBadUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--align", "x.ogg", "--surah", "66"},
        {"--align", "x.ogg", "--surah", "78"},
        {"--align", "x.ogg", "--surah", "seventy"},
        {"--align", "x.ogg"},
        {"--surah", "67"},
        {"--align", "", "--surah", "67"},
        {"--align", "x.ogg", "--surah", "67", "--headless", "--frames", "1"},
        {"--align", "x.ogg", "--surah", "67", "--audio-dir", "/tmp"},
    };
    for (const std::vector<std::string>& args : cases) {
        EXPECT_EQ(run_with(args), 2) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace rafilon
