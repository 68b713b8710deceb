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

// Writes all six settings, holding 1, 2, 3, ..., over and over; says on READY
// when the first write is done.
[[noreturn]] void write_until_killed(App& app, int ready) {
    for (double n = 1;; ++n) {
        for (const StoredSetting& setting : stored_settings) {
            app.*setting.field = n;
        }
        write_settings(app, {&SettingsFields::screen, &SettingsFields::go_reader_var,
                             &SettingsFields::repeat_var, &SettingsFields::naqsh,
                             &SettingsFields::candle, &SettingsFields::_size_of_text});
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
            write_until_killed(t.app, ready[1]);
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
        const auto first = file.read_real(stored_settings[0].section, "v");
        ASSERT_TRUE(first && *first >= 1) << "trial " << trial << ":\n" << text;
        for (const StoredSetting& setting : stored_settings) {
            EXPECT_EQ(file.read_real(setting.section, "v"), first)
                << "trial " << trial << ": " << setting.section << "\n"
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
    write_settings(t.app, {&SettingsFields::candle});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.data.path()), {}), 1);
}

}  // namespace
}  // namespace rafilon
