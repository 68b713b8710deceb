// Two processes save settings in one data folder at the same time: every save
// succeeds and the file ends with the last value each of them wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/ini_document.h"
#include "platform/ini_file_store.h"
#include "settings/stored_settings.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

class CountingStore : public IniFileStore {
  public:
    using IniFileStore::IniFileStore;
    int saves = 0;

  protected:
    void saved() override { ++saves; }
};

constexpr int toggles = 100;

// Toggles one setting TOGGLES times, ending on 0; exits 0 when every save succeeded.
[[noreturn]] void toggle(const std::string& folder, Setting setting) {
    CountingStore ini(folder);
    StoredSettings settings;
    for (int n = 1; n <= toggles; ++n) {
        const bool value = n % 2 == 1;
        settings.naqsh = settings.candle = value;
        write_settings(settings, ini, {setting});
    }
    ::_exit(ini.saves == toggles ? 0 : 1);
}

TEST(TwoInstances, BothKeepTheirLastChangeAndNoSaveFails) {
    for (int round = 0; round < 5; ++round) {
        testing::TempFolder data;
        pid_t children[2];
        const Setting settings[2] = {Setting::naqsh, Setting::candle};
        for (int i = 0; i < 2; ++i) {
            children[i] = ::fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                toggle(data.path(), settings[i]);
            }
        }
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "a save failed in round " << round;
        }
        std::ifstream in(data.file("data"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        IniDocument file;
        EXPECT_TRUE(file.load(bytes)) << bytes;
        EXPECT_EQ(file.read_real("naqsh", "v"), 0) << bytes;
        EXPECT_EQ(file.read_real("candle", "v"), 0) << bytes;
    }
}

}  // namespace
}  // namespace rafilon
