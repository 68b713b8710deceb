// Whole headless runs through the runner: files written after a frame, touch
// scripts, a launch gate that gives up on the ad network, and the errors that
// end a run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "program/native/headless_run.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

// Each test sets the fixture's options, calls run_headless in this process and judges the run by
// what it left: the exit code, the error text, JSON state dumps, a call log or a picture. SetUp
// points the inputs at the build's share folder and the data at the test's own temporary folder.
// Options persist between calls to run(), so a test that runs twice keeps the earlier settings and
// data_dir unless it changes them.
struct HeadlessRun : ::testing::Test {
    testing::TempFolder folder;
    HeadlessOptions options;
    std::ostringstream err;

    void SetUp() override {
        options.share_dir = RAFILON_BUILD_DIR "/share/rafilon";
        options.audio_dir = options.share_dir + "/audio";
        options.data_dir = folder.file("data");
    }
    int run() { return run_headless(options, err); }
    nlohmann::json read_json(const std::string& path) {
        std::ifstream in(path);
        // With exceptions off, a missing or malformed file gives a discarded value instead of
        // throwing here.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::vector<nlohmann::json> read_log(const std::string& path) {
        std::ifstream in(path);
        std::vector<nlohmann::json> lines;
        // Each line is one JSON value, and a malformed line throws. A file that cannot be opened
        // gives an empty list, so the tests assert that the log has entries before they use
        // front().
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    void set_script(const std::string& text) {
        std::istringstream in(text);
        std::string error;
        // TEXT must be a valid script: the result is dereferenced without a look at the error.
        options.script = *parse_touch_script(in, error);
    }
};

// Width and height from a PNG file's header.
std::pair<long, long> png_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the size: an 8-byte signature, the first chunk's length and type,
    // then width at 16 and height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file shorter than 24 bytes fails the read, and {0, 0} matches no expected size.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
        return {0, 0};
    }
    // PNG stores numbers with the high byte first: the bytes 0, 0, 2, 208 give 2 * 256 + 208 =
    // 720.
    auto be32 = [&](int at) {
        return long(header[at]) << 24 | long(header[at + 1]) << 16 | long(header[at + 2]) << 8 |
               long(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

TEST_F(HeadlessRun, DumpsTheStateAndPicturesTheCanvasAfterTheFramesAsked) {
    options.frames = 3;
    // Frames count from 0, so frame 2 is the last of the three.
    options.state_dumps = {{2, folder.file("s.json")}};
    options.screenshots = {{0, folder.file("x.png")}};
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json state = read_json(folder.file("s.json"));
    EXPECT_EQ(state["state"], "list");
    EXPECT_EQ(state["selected_sura_ii"], -1);
    EXPECT_EQ(state["frame"], 2);
    EXPECT_EQ(state["banner_visible"], false);
    EXPECT_EQ(state["audio_reader_names"].size(), 11u);
    EXPECT_EQ(png_size(folder.file("x.png")), std::make_pair(720L, 1280L));
}

TEST_F(HeadlessRun, AScriptedTapOpensASurahWhoseTrackPlaysOnTheFrameClock) {
    options.frames = 200;
    options.track_seconds = 100;
    options.log_path = folder.file("calls.log");
    options.state_dumps = {{199, folder.file("s.json")}};
    // A script line holds the frame, the action and its position.
    set_script("60 tap 190 316\n");
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json state = read_json(folder.file("s.json"));
    EXPECT_EQ(state["state"], "show");
    EXPECT_EQ(state["selected_sura_ii"], 0);
    EXPECT_EQ(state["length"], 100);

    const std::vector<nlohmann::json> log = read_log(folder.file("calls.log"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front()["call"], "ad_init");
    EXPECT_EQ(log.front()["frame"], -1);
    // -2 means no play call was found, as -1 is a frame number the log itself uses.
    int play_frame = -2;
    for (const nlohmann::json& entry : log) {
        if (entry["call"] == "extaudio_play_local") {
            play_frame = entry["frame"];
        }
    }
    EXPECT_EQ(play_frame, 61);                      // the finger was lifted in frame 61
    EXPECT_EQ(log.back()["call"], "power_saving");  // the game-end call's keep-screen rule
}

TEST_F(HeadlessRun, ADragToAnAbsurdPlaceLeavesTheScrollANumber) {
    options.frames = 160;
    options.track_seconds = 100;
    options.state_dumps = {{159, folder.file("s.json")}};
    // 1e50 fits a double but is past a float's limit of about 3.4e38. The drags go far down, far
    // sideways and far up, and 37 frames follow the last release before the dump.
    set_script(
        "60 tap 190 316\n100 down 360 700\n101 move 360 1e50\n102 move 1e50 -1e50\n103 up\n"
        "120 down 360 700\n121 move 360 -1e50\n122 up\n");
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json state = read_json(folder.file("s.json"));
    EXPECT_EQ(state["state"], "show");
    for (const char* field : {"_y_slide", "ytem", "limite_abajo", "xx_slide"}) {
        // JSON has no NaN or infinity, so a scroll value gone bad may not come back as a number,
        // and get<double>() would then throw.
        ASSERT_TRUE(state[field].is_number()) << field << " " << state[field];
        EXPECT_TRUE(std::isfinite(state[field].get<double>())) << field;
    }
}

TEST_F(HeadlessRun, OpensTheScreenAskedForAndReadsTheDateGiven) {
    options.frames = 1;
    options.open_screen = Screen::tasbeeh;
    // A fixed date keeps the expected year independent of the day the test runs.
    options.date = Date{2031, 5, 4};
    options.state_dumps = {{0, folder.file("s.json")}};
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json state = read_json(folder.file("s.json"));
    EXPECT_EQ(state["state"], "tasbeeh");
    EXPECT_EQ(state["_title_current_year"], "2031");
}

TEST_F(HeadlessRun, ANetworkThatNeverInitialisesStillGivesTheFramesAskedForWithoutAds) {
    options.frames = 5;
    options.ads = AdScenario::never;
    options.log_path = folder.file("calls.log");
    options.state_dumps = {{4, folder.file("s.json")}};
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json state = read_json(folder.file("s.json"));
    // Waiting for the network does not use up the frames asked for: the fifth still comes.
    EXPECT_EQ(state["frame"], 4);
    EXPECT_EQ(state["state"], "list");
    EXPECT_EQ(state["ADMOB_Initialized"], 0);
    EXPECT_EQ(state["banner_visible"], false);
    const std::vector<nlohmann::json> log = read_log(folder.file("calls.log"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front()["call"], "ad_init");
    // Entry 0 is the attempt to initialise, so the check starts after it. rfind with position 0
    // matches only a name that begins with "ad_".
    for (std::size_t i = 1; i < log.size(); ++i) {
        EXPECT_EQ(std::string(log[i]["call"]).rfind("ad_", 0), std::string::npos) << log[i];
    }
}

TEST_F(HeadlessRun, AnOutputThatCannotBeWrittenEndsTheRunWithCodeThree) {
    const std::string nowhere = folder.file("no/such/folder/out");
    const std::function<void(HeadlessOptions&)> outputs[] = {
        [&](HeadlessOptions& o) {
            o.state_dumps = {{1, nowhere}};
        },
        [&](HeadlessOptions& o) {
            o.screenshots = {{1, nowhere}};
        },
        [&](HeadlessOptions& o) { o.log_path = nowhere; },
    };
    for (const auto& ask_for : outputs) {
        // A fresh copy for each case leaves just one output that cannot be written.
        HeadlessOptions o = options;
        o.frames = 2;
        ask_for(o);
        std::ostringstream message;
        EXPECT_EQ(run_headless(o, message), 3);
        EXPECT_NE(message.str().find(nowhere), std::string::npos) << message.str();
    }
}

TEST_F(HeadlessRun, ASecondRunOffersToGoOnWhereTheFirstStoppedAndSeeksThere) {
    // Far longer than the 20 s played, so the first run stops partway through the track.
    options.track_seconds = 300;
    options.frames = 62 + 20 * 60;  // al-Mulk opens in frame 61, then plays 20 s
    set_script("60 tap 190 316\n");
    ASSERT_EQ(run(), 0) << err.str();

    // Once the list has glided into place, the offer is on it; a tap on it seeks.
    options.frames = 80;
    options.state_dumps = {{30, folder.file("list.json")}};
    // The log is asked for only now, so it holds none of the first run's calls.
    options.log_path = folder.file("calls.log");
    set_script("40 tap 540 916\n");
    ASSERT_EQ(run(), 0) << err.str();
    const nlohmann::json list = read_json(folder.file("list.json"));
    nlohmann::json offer;
    for (const nlohmann::json& control : list["controls"]) {
        if (control["label"] == "متابعة الملك") {
            offer = control;
        }
    }
    ASSERT_TRUE(offer.is_object()) << list["controls"];
    const nlohmann::json& rect = offer["rect"];
    // The rectangle is left, top, right, bottom. If the layout moves the offer away from the
    // scripted tap, the test fails here and not with a puzzling missing seek.
    EXPECT_TRUE(rect[0] < 540 && 540 < rect[2] && rect[1] < 916 && 916 < rect[3]) << rect;
    std::vector<std::string> calls;
    double seek = -1;
    for (const nlohmann::json& entry : read_log(folder.file("calls.log"))) {
        if (entry["call"] == "extaudio_play_local" || entry["call"] == "extaudio_seek") {
            calls.push_back(entry["call"]);
        }
        if (entry["call"] == "extaudio_seek") {
            seek = entry["args"][0];
        }
    }
    // Playing must come first, and each call exactly once.
    EXPECT_EQ(calls, (std::vector<std::string>{"extaudio_play_local", "extaudio_seek"}));
    // The placeholder tracks come with their verse times: the seek goes back to the
    // start of the verse that was playing 20 s in.
    double verse_start = 0;
    // The last phrase that starts by 20 s wins, which relies on the phrases being in time order.
    for (const VerseTime& phrase : placeholder_layout(0).phrases) {
        if (phrase.start <= 20) {
            verse_start = phrase.start;
        }
    }
    EXPECT_NEAR(seek, verse_start, 0.1);
}

TEST_F(HeadlessRun, MissingArtOrFontsEndTheRunWithAClearMessage) {
    options.frames = 1;
    // Only the share folder changes; audio_dir was already set from the old one in SetUp.
    options.share_dir = folder.file("empty-share");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err.str().find("empty-share"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace rafilon
