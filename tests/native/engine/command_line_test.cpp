// The command line of `rafilon`: what it accepts, and the exit codes and
// messages of what it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "program/native/run.h"
#include "program/native/run_options.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

// ARGS leaves out the program's name. The result is empty on bad usage, with the reason in ERROR.
std::optional<RunOptions> parse(std::vector<std::string> args, std::string& error) {
    return parse_run_options(args, error);
}

// Several values sit on the edge of what is accepted, and their neighbours are refused in
// BadUsageIsNamedInTheMessage.
TEST(CommandLine, ReadsEveryHeadlessOption) {
    testing::TempFolder folder;
    std::ofstream(folder.file("touch.txt")) << "4 tap 190 316\n";
    std::string error;
    const std::optional<RunOptions> run = parse({"--headless",
                                                 "--frames",
                                                 "30",
                                                 "--script",
                                                 folder.file("touch.txt"),
                                                 "--screenshot",
                                                 "0:a.png",
                                                 "--screenshot",
                                                 "29:b.png",
                                                 "--dump-state",
                                                 "5:s.json",
                                                 "--log",
                                                 "calls.log",
                                                 "--seed",
                                                 "4294967295",
                                                 "--date",
                                                 "2024-02-29",
                                                 "--online",
                                                 "no",
                                                 "--ads",
                                                 "no-form",
                                                 "--audio",
                                                 "simulated",
                                                 "--track-seconds",
                                                 "2.5",
                                                 "--open-screen",
                                                 "tasbeeh",
                                                 "--data-dir",
                                                 "d",
                                                 "--audio-dir",
                                                 "a"},
                                                error);
    ASSERT_TRUE(run) << error;
    const HeadlessOptions& h = run->headless;
    EXPECT_EQ(run->mode, RunOptions::Mode::headless);
    EXPECT_EQ(h.frames, 30);
    EXPECT_EQ(run->script_path, folder.file("touch.txt"));
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(h.screenshots.size(), 2u);
    // Frames count from 0, so 29 is the last of 30.
    EXPECT_EQ(h.screenshots[1].frame, 29);
    EXPECT_EQ(h.screenshots[1].path, "b.png");
    EXPECT_EQ(h.state_dumps[0].path, "s.json");
    EXPECT_EQ(h.log_path, "calls.log");
    // The largest value 32 bits hold; 4294967296 is refused.
    EXPECT_EQ(*h.seed, 4294967295u);
    // 29 February exists in 2024, a leap year; the same day in 2023 is refused.
    EXPECT_EQ(h.date->year, 2024);
    EXPECT_EQ(h.date->day, 29);
    EXPECT_FALSE(h.online);
    EXPECT_EQ(h.ads, AdScenario::no_form);
    EXPECT_FALSE(h.real_audio);
    EXPECT_EQ(*h.track_seconds, 2.5);
    EXPECT_EQ(*h.open_screen, Screen::tasbeeh);
    EXPECT_EQ(h.data_dir, "d");
    EXPECT_EQ(h.audio_dir, "a");
}

// Without --headless the program runs in a window. An empty command line is valid too and gives a
// window of 405 by 720.
TEST(CommandLine, ReadsTheWindowedOptions) {
    std::string error;
    const std::optional<RunOptions> run =
        parse({"--window", "540x960", "--fullscreen", "--stats", "--data-dir", "d"}, error);
    ASSERT_TRUE(run) << error;
    EXPECT_EQ(run->mode, RunOptions::Mode::window);
    EXPECT_EQ(run->window.width, 540);
    EXPECT_EQ(run->window.height, 960);
    EXPECT_TRUE(run->window.fullscreen);
    EXPECT_TRUE(run->window.stats);
    const std::optional<RunOptions> plain = parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->window.stats);
    EXPECT_EQ(plain->window.width, 405);
    EXPECT_EQ(plain->window.height, 720);
}

TEST(CommandLine, BadUsageIsNamedInTheMessage) {
    testing::TempFolder folder;
    std::ofstream(folder.file("bad.txt")) << "1 down 5 5\n2 hop\n";
    struct Case {
        std::vector<std::string> args;
        const char* named;  // what the message must name
    };
    // Each entry breaks one rule. Numbers must fill the whole value, so "3x" and " 3" fail. With 3
    // frames the last is 2, so 3:x.png lies past the end. An output path may be used once, and
    // paths are compared after tidying: "./a" and "a" are the same file. Options of one mode are
    // refused in another, such as --stats with --headless, or --frames without it. Window sides
    // run from 1 to 8192.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless"}, "--frames"},
        {{"--headless", "--frames"}, "--frames"},
        {{"--headless", "--frames", "-1"}, "--frames"},
        {{"--headless", "--frames", "3x"}, "--frames"},
        {{"--headless", "--frames", " 3"}, "--frames"},
        {{"--headless", "--frames", "3", "--frames", "4"}, "--frames"},
        {{"--headless", "--frames", "3", "--screenshot", "x.png"}, "--screenshot"},
        {{"--headless", "--frames", "3", "--screenshot", "3:x.png"}, "x.png"},
        {{"--headless", "--frames", "3", "--dump-state", "1:"}, "--dump-state"},
        {{"--headless", "--frames", "3", "--seed", "4294967296"}, "--seed"},
        {{"--headless", "--frames", "3", "--date", "2023-02-29"}, "--date"},
        {{"--headless", "--frames", "3", "--date", "2023-1-05"}, "--date"},
        {{"--headless", "--frames", "3", "--online", "maybe"}, "--online"},
        {{"--headless", "--frames", "3", "--ads", "often"}, "--ads"},
        {{"--headless", "--frames", "3", "--audio", "loud"}, "--audio"},
        {{"--headless", "--frames", "3", "--track-seconds", "-2"}, "--track-seconds"},
        {{"--headless", "--frames", "3", "--audio", "real", "--track-seconds", "2"},
         "--track-seconds"},
        {{"--headless", "--frames", "3", "--open-screen", "home"}, "--open-screen"},
        {{"--headless", "--frames", "3", "--log", "a", "--dump-state", "1:./a"},
         "'a' is given to two"},
        {{"--headless", "--frames", "3", "--screenshot", "1:p", "--screenshot", "2:p"},
         "'p' is given"},
        {{"--headless", "--frames", "3", "--stats"}, "--stats"},
        {{"--headless", "--frames", "3", "--window", "400x800"}, "--window"},
        {{"--frames", "3"}, "--frames"},
        {{"--window", "400"}, "--window"},
        {{"--window", "0x800"}, "--window"},
        {{"--window", "8193x800"}, "1 to 8192"},
        {{"--window", "400x100000"}, "1 to 8192"},
        {{"--tour", "t", "--headless", "--frames", "1"}, "--headless"},
        {{"--check-audio", "--data-dir", "d"}, "--data-dir"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.named;
        // Looks for a part of the message only, so its wording can change as long as it still
        // names the culprit.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

// Runs the program's entry point, catching what it prints.
struct Printed {
    // The exit code with the text sent to std::cout and std::cerr; output written by other means
    // is not caught.
    int code;
    std::string out, err;
};
Printed run_program(std::vector<std::string> args) {
    // Stands in the place of argv[0]. It is inserted before any pointer is taken, because
    // inserting moves the strings.
    args.insert(args.begin(), "rafilon");
    std::vector<char*> argv;
    // By reference, so that the pointers lead to the strings in ARGS, which live until the
    // function returns, and not to a copy gone after each round.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    std::ostringstream out, err;
    // Swaps the streams' buffers and keeps the old ones. They are put back before the local
    // buffers are destroyed; otherwise the next print would write to freed memory.
    std::streambuf* cout_was = std::cout.rdbuf(out.rdbuf());
    std::streambuf* cerr_was = std::cerr.rdbuf(err.rdbuf());
    const int code = run(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(cout_was);
    std::cerr.rdbuf(cerr_was);
    return {code, out.str(), err.str()};
}

TEST(CommandLine, BadUsageExitsTwoWithAMessageAndNothingOnStandardOutput) {
    // The first list spells out its type so that the compiler can deduce the element type; the
    // others then convert to it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--nope"}, {"--headless"}, {"--headless", "--frames", "q"}}) {
        const Printed printed = run_program(args);
        EXPECT_EQ(printed.code, 2) << args.back();
        EXPECT_TRUE(printed.out.empty()) << printed.out;
        // rfind from position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(printed.err.rfind("rafilon: ", 0), 0u) << printed.err;
    }
}

// Values left out or empty, and outputs that cannot be written: the exit code,
// what standard error names, and no file or folder made on the way.
TEST(CommandLine, MissingValuesAndUnwritableOutputsEndWithTheirCodes) {
    testing::TempFolder folder;
    const std::string data = folder.file("data");
    // Neither "no" nor "such" exists, so the tour cannot be written there; the end of the test
    // checks that "no" was not created.
    const std::string tour = folder.file("no/such/tour");
    std::ofstream(folder.file("bad.txt")) << "1 down 5 5\n2 hop\n";
    // An unprintable byte and an overlong line, to check how a script line is quoted in a message.
    std::ofstream(folder.file("long.txt")) << "1 down 5 \xff" << std::string(200, 'y') << "\n";
    // A valid headless run but for its script, so the script alone decides the exit code.
    const auto script_run = [&](const std::string& script) {
        return std::vector<std::string>{"--headless", "--frames", "3",   "--data-dir",
                                        data,         "--script", script};
    };
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string named;  // what standard error must name
    };
    // Code 2 is bad usage, faulty script contents included; 1 is a script that cannot be read,
    // here a missing file or a folder; 3 is an output that cannot be written. /dev/full opens
    // normally and fails only when written to, so a successful open is not enough. /dev/zero never
    // ends, so reading has to stop at the size limit. The long line is quoted up to 80 bytes: the
    // 9 of "1 down 5 ", the byte shown as \xFF, and 70 of the 200 letters.
    const Case cases[] = {
        {{"--data-dir", ""}, 2, "--data-dir"},
        {{"--headless", "--frames", "3", "--data-dir", ""}, 2, "--data-dir"},
        {{"--data-dir", "--headless", "--frames", "3"}, 2, "--data-dir"},
        {{"--log", "--help"}, 2, "--log"},
        {{"--headless", "--frames", "3", "--screenshot"}, 2, "--screenshot"},
        {{"--headless", "--frames", "3", "--screenshot", "--seed", "4"}, 2, "--screenshot"},
        {{"--headless", "--frames", "3", "--screenshot", "1:a.png", "b.png"}, 2, "b.png"},
        {{"--headless", "--frames", "3", "--dump-state="}, 2, "--dump-state"},
        {{"--headless=yes", "--frames", "3"}, 2, "--headless"},
        {{"--tour", ""}, 2, "--tour"},
        {{"--check-audio", "--audio-dir", "-x"}, 2, "--audio-dir"},
        {{"--headless", "--frames", "2", "--data-dir", data, "--log", "/dev/full"}, 3, "/dev/full"},
        {{"--headless", "--frames", "2", "--data-dir", data, "--screenshot", "1:/dev/full"},
         3,
         "/dev/full"},
        {{"--headless", "--frames", "2", "--data-dir", data, "--dump-state", "1:/dev/full"},
         3,
         "/dev/full"},
        {{"--tour", tour}, 3, tour},
        {script_run(folder.file("missing.txt")), 1, "missing.txt"},
        {script_run(folder.path()), 1, folder.path()},
        {script_run("/dev/zero"), 2, "larger than 4 MiB"},
        {script_run(folder.file("bad.txt")), 2, "line 2 \"2 hop\""},
        {script_run(folder.file("long.txt")), 2,
         "line 1 \"1 down 5 \\xFF" + std::string(70, 'y') + "...\": "},
    };
    for (const Case& c : cases) {
        const Printed printed = run_program(c.args);
        EXPECT_EQ(printed.code, c.code) << c.named << ": " << printed.err;
        EXPECT_NE(printed.err.find(c.named), std::string::npos) << printed.err;
        // Only bad usage promises an empty standard output; the other codes are not held to it.
        if (c.code == 2) {
            EXPECT_TRUE(printed.out.empty()) << printed.out;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("no")));
    // In "--data-dir --headless" the second word must count as an option and not as the folder's
    // name, or a folder called --headless would appear in the working directory.
    EXPECT_FALSE(std::filesystem::exists("--headless"));
}

// Help that was asked for goes to standard output with code 0, unlike bad usage, which reports on
// standard error. After an option that needs a value, as in "--log --help", it counts as the
// missing value and gives 2.
TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
    const Printed printed = run_program({"--help"});
    EXPECT_EQ(printed.code, 0);
    EXPECT_NE(printed.out.find("--headless --frames N"), std::string::npos);
    EXPECT_TRUE(printed.err.empty());
}

}  // namespace
}  // namespace rafilon
