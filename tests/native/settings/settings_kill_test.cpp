// The app writing its settings is killed at seeded random moments: the file it
// leaves always reads whole and holds the values of one complete write.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/ini_document.h"
#include "settings/stored_settings.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

const char* const sections[] = {"SCREEN",    "naqsh",      "candle",
                                "go_reader", "repeat_var", "_size_of_text"};

// Writes all six settings, holding 1, 0, 1, 0, ... over and over (a text size of
// 0 or 1 is stored as it is); says on READY when the first write is done.
[[noreturn]] void write_until_killed(StoredSettings& settings, IniStore& ini, int ready) {
    for (int n = 1;; ++n) {
        const bool value = n % 2 == 1;
        settings.screen = settings.go_reader_var = settings.repeat_var = value;
        settings.naqsh = settings.candle = value;
        settings._size_of_text = value ? 1 : 0;
        write_settings(settings, ini,
                       {Setting::screen, Setting::go_reader, Setting::repeat, Setting::naqsh,
                        Setting::candle, Setting::text_size});
        if (ready >= 0) {
            [[maybe_unused]] const ssize_t said = ::write(ready, "w", 1);
            ::close(ready);
            ready = -1;
        }
    }
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SettingsUnderKill, EveryFileLeftReadsWholeWithTheValuesOfOneWrite) {
    testing::TestPlatform t;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    for (int trial = 0; trial < 30; ++trial) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            write_until_killed(t.app.settings, t.ini, ready[1]);
        }
        ::close(ready[1]);
        // A child that hangs fails the trial after 10 s rather than the run.
        pollfd first_write{ready[0], POLLIN, 0};
        char byte = 0;
        const bool wrote = ::poll(&first_write, 1, 10000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(wrote) << "trial " << trial;

        const std::string text = read_file(t.data.file("data"));
        IniDocument file;
        ASSERT_TRUE(file.load(text)) << "trial " << trial << ":\n" << text;
        const auto first = file.read_real(sections[0], "v");
        ASSERT_TRUE(first && (*first == 0 || *first == 1)) << "trial " << trial << ":\n" << text;
        for (const char* section : sections) {
            EXPECT_EQ(file.read_real(section, "v"), first)
                << "trial " << trial << ": " << section << "\n"
                << text;
        }
        std::size_t left = 0;
        for (const auto& entry : std::filesystem::directory_iterator(t.data.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "data" || name.rfind(".data.", 0) == 0) << name;
            left += name != "data";
        }
        EXPECT_LE(left, 1u) << "each write clears what an earlier kill left";
    }
    write_settings(t.app.settings, t.ini, {Setting::candle});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.data.path()), {}), 1);
}

}  // namespace
}  // namespace rafilon
