// A headless run with the real audio player, stopped by SIGTERM, SIGINT or
// SIGHUP: it ends after its current frame with the game-end call and its log
// complete, and exits 3, the goal not reached. Run as a child process on SDL's
// silent dummy audio output, signalled once its call log shows the main screen.
// Also: a tour stopped leaves no scratch folder, and an output whose reader has
// gone is a write that failed, not a silent death.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <vector>
#include "program/exit_codes.h"

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

const std::string program = RAFILON_BUILD_DIR "/bin/rafilon";

std::vector<nlohmann::json> read_log(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object()) {  // not a line still being written
            lines.push_back(std::move(entry));
        }
    }
    return lines;
}

// Polls CONDITION every 10 ms for at most 30 s.
template <typename Condition>
bool comes_true(Condition condition) {
    for (int tries = 0; tries < 3000; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(StopSignal, EndsARealAudioHeadlessRunCleanly) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << program << " is not built";
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        testing::TempFolder folder;
        const std::string log = folder.file("calls.log");
        const std::string data = folder.file("data");
        const char* const args[] = {program.c_str(), "--headless", "--audio",    "real",
                                    "--frames",      "1000000",    "--data-dir", data.c_str(),
                                    "--log",         log.c_str(),  nullptr};
        std::string dummy_output = "SDL_AUDIODRIVER=dummy";  // first, so that it wins
        std::vector<char*> environment = {dummy_output.data()};
        for (char** variable = environ; *variable; ++variable) {
            environment.push_back(*variable);
        }
        environment.push_back(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execve(program.c_str(), const_cast<char* const*>(args), environment.data());
            _exit(127);
        }
        // Signalled once the main screen runs, so that its game-end call is the one made.
        const bool running = comes_true([&] {
            const std::vector<nlohmann::json> calls = read_log(log);
            return !calls.empty() && calls.back()["frame"] >= 0;
        });
        kill(child, signal);
        int status = 0;
        const bool ended = comes_true([&] { return waitpid(child, &status, WNOHANG) == child; });
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        ASSERT_TRUE(running && ended) << "signal " << signal;
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), exit_code::goal_not_reached);
        const std::vector<nlohmann::json> calls = read_log(log);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back()["call"], "power_saving");  // the game-end call's keep-screen rule
    }
}

// Starts the program with ARGS and the environment with SETTINGS first;
// standard output goes to OUT when it is not -1.
pid_t start(const std::vector<std::string>& args, std::vector<std::string> settings, int out = -1) {
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    for (char** variable = environ; *variable; ++variable) {
        environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
        }
        execve(program.c_str(), argv.data(), environment.data());
        _exit(127);
    }
    return child;
}

// The child's exit status once it has ended, killing it after 30 s.
int ended(pid_t child) {
    int status = 0;
    if (!comes_true([&] { return waitpid(child, &status, WNOHANG) == child; })) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return status;
}

TEST(StopSignal, ATourStoppedLeavesNoScratchFolder) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << program << " is not built";
    }
    testing::TempFolder folder;
    const std::string scratch = folder.file("tmp");
    std::filesystem::create_directory(scratch);
    const pid_t child = start({"--tour", folder.file("tour")}, {"TMPDIR=" + scratch});
    ASSERT_GT(child, 0);
    const bool pictured =
        comes_true([&] { return std::filesystem::exists(folder.file("tour/01-list.png")); });
    kill(child, SIGTERM);
    const int status = ended(child);
    ASSERT_TRUE(pictured);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), exit_code::goal_not_reached);
    EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

TEST(StopSignal, AnOutputWhoseReaderHasGoneEndsTheRunWithCodeThree) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << program << " is not built";
    }
    testing::TempFolder folder;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    close(pipe_ends[0]);  // no reader
    const pid_t child = start(
        {"--headless", "--frames", "3", "--data-dir", folder.file("data"), "--log", "/dev/stdout"},
        {}, pipe_ends[1]);
    close(pipe_ends[1]);
    ASSERT_GT(child, 0);
    const int status = ended(child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), exit_code::goal_not_reached);
}

TEST(StopSignal, ARealAudioRunWithoutAnAudioOutputEndsWithCodeThree) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << program << " is not built";
    }
    testing::TempFolder folder;
    const pid_t child = start({"--headless", "--audio", "real", "--frames", "3", "--data-dir",
                               folder.file("data"), "--dump-state", "2:" + folder.file("s.json")},
                              {"SDL_AUDIODRIVER=no-such-output"});
    ASSERT_GT(child, 0);
    const int status = ended(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), exit_code::goal_not_reached);
    EXPECT_FALSE(std::filesystem::exists(folder.file("s.json")));
}

}  // namespace
}  // namespace rafilon
