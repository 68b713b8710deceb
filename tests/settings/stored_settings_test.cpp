#include "settings/stored_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/main_object.h"
#include "catalogue/reciter_table.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

// The next launch over the same data folder: a fresh ini store and state record
// on the first run's other platform pieces.
struct NextStart {
    explicit NextStart(testing::TestPlatform& t)
        : ini(t.data.path()),
          platform{t.gfx, ini, t.os, t.audio, t.share, t.ads, t.log},
          app(platform, g) {
        MainObject(app).create();
    }
    IniFileStore ini;
    Platform platform;
    Globals g;
    App app;
};

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StoredSettings, WhatTheAppWritesIsReadBackOnTheNextStart) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    t.app.screen = 0;
    write_settings(t.app, {&SettingsFields::screen});
    t.app.naqsh = 0;
    write_settings(t.app, {&SettingsFields::naqsh});
    t.app._size_of_text = 2;
    write_settings(t.app, {&SettingsFields::_size_of_text});
    t.app.repeat_var = 1;
    t.app.go_reader_var = 0;
    write_settings(t.app, {&SettingsFields::repeat_var, &SettingsFields::go_reader_var});
    write_reader_choice(t.app, 3);

    NextStart next(t);
    EXPECT_EQ(next.app.screen, 0);
    EXPECT_EQ(next.app.go_reader_var, 0);
    EXPECT_EQ(next.app.repeat_var, 1);
    EXPECT_EQ(next.app.naqsh, 0);
    EXPECT_EQ(next.app.candle, 1);
    EXPECT_EQ(next.app._size_of_text, 2);
    EXPECT_EQ(next.app._text_height, 65);
    EXPECT_EQ(next.app.selected_reader_i, 3);
    EXPECT_EQ(next.g.audio_filename_arr.front(),
              std::string(reciter_entries[3].folder_key) + "/067.ogg");
    EXPECT_TRUE(t.os.power_saving_on) << "the keep-screen setting is off now";
    EXPECT_EQ(t.calls("power_saving").back()["args"], nlohmann::json::array({"on"}));
}

TEST(StoredSettings, TheTwoSettingWriteGoesToDataToggledSettingFirst) {
    testing::TestPlatform t;
    t.app.go_reader_var = 1;
    t.app.repeat_var = 0;
    write_settings(t.app, {&SettingsFields::go_reader_var, &SettingsFields::repeat_var});
    const auto writes = t.calls("ini_write");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0]["args"], nlohmann::json::array({"data", "go_reader", "v", 1}));
    EXPECT_EQ(writes[1]["args"], nlohmann::json::array({"data", "repeat_var", "v", 0}));
    write_reader_choice(t.app, 4);
    EXPECT_EQ(t.calls("ini_write").back()["args"],
              nlohmann::json::array({"reader_audio.ini", "reader", "v", 4}));
}

TEST(StoredSettings, ValuesAreTakenAsReadAndTheKeepScreenRuleFollowsThem) {
    testing::TestPlatform t;
    write_file(t.data.file("data"),
               "[SCREEN]\nv = 0.3\n[go_reader]\nv = 0.7\n[repeat_var]\nv = 1\n"
               "[naqsh]\nv = 0.3\n[candle]\nv = 0\n[_size_of_text]\nv = 5\n");
    setting_ini_scr(t.app);
    EXPECT_EQ(t.app.screen, 0.3);
    EXPECT_EQ(t.app.go_reader_var, 0.7);
    EXPECT_EQ(t.app.repeat_var, 1);
    EXPECT_EQ(t.app.naqsh, 0.3);
    EXPECT_EQ(t.app.candle, 0);
    EXPECT_EQ(t.app._size_of_text, 5);
    EXPECT_TRUE(t.os.power_saving_on) << "0.3 counts as off";

    const std::pair<double, const char*> rule[] = {
        {1, "off"}, {0.7, "off"}, {0.5, "on"}, {0, "on"}};
    for (const auto& [screen, power_saving] : rule) {
        t.app.screen = screen;
        apply_keep_screen_rule(t.app);
        EXPECT_EQ(t.calls("power_saving").back()["args"][0], power_saving) << screen;
    }
    EXPECT_TRUE(t.calls("ini_write").empty()) << "loading writes nothing";
}

// The labels as the settings screen draws them, left to right between the two
// sentinels: the words last first, each letter in its drawn form.
TEST(StoredSettings, LoadingBuildsTheSettingsLabels) {
    testing::TestPlatform t;
    setting_ini_scr(t.app);
    // "انتقال الى القارئ التالي عند الانتهاء " with its trailing space drawn first.
    EXPECT_EQ(
        t.app._go_reader_title,
        (Text{0x06E6, 0x0020, 0x0621, 0xFE8E, 0xFEEC, 0xFE98, 0xFEE8, 0x007F, 0xFEFB, 0x0627,
              0x0020, 0x062F, 0xFEE8, 0xFECB, 0x0020, 0xFEF2, 0xFEE0, 0xFE8E, 0xFE98, 0xFEE0,
              0x0627, 0x0020, 0x0626, 0x0631, 0xFE8E, 0xFED8, 0xFEE0, 0x0627, 0x0020, 0xFEF0,
              0xFEE0, 0x0627, 0x0020, 0x0644, 0xFE8E, 0xFED8, 0xFE98, 0xFEE8, 0x0627, 0x06E6}));
    // "حجم الخط", "حجم صغير", "حجم وسط", "حجم كبير"
    EXPECT_EQ(t.app._textsize_title, (Text{0x06E6, 0x0637, 0xFEA8, 0xFEE0, 0x0627, 0x0020, 0x0645,
                                           0xFEA0, 0xFEA3, 0x06E6}));
    EXPECT_EQ(t.app._textsize_type_arr[0], (Text{0x06E6, 0x0631, 0xFEF4, 0xFED0, 0xFEBB, 0x0020,
                                                 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
    EXPECT_EQ(t.app._textsize_type_arr[1],
              (Text{0x06E6, 0x0637, 0xFEB4, 0x0648, 0x0020, 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
    EXPECT_EQ(t.app._textsize_type_arr[2], (Text{0x06E6, 0x0631, 0xFEF4, 0xFE92, 0xFEDB, 0x0020,
                                                 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
}

TEST(StoredSettings, DamagedFilesStartWithTheDefaults) {
    const char* damaged[] = {
        "\x7f"
        "ELF\x02\x01\x01\xff\xfe\xfd",
        "[SCREEN]\nv = yes\n"
        "[reader]\nv = two\n"};
    for (const char* junk : damaged) {
        testing::TestPlatform t;
        write_file(t.data.file("data"), junk);
        write_file(t.data.file("reader_audio.ini"), junk);
        MainObject(t.app).create();
        for (const StoredSetting& s : stored_settings) {
            EXPECT_EQ(t.app.*s.field, s.fallback) << s.section << " after " << junk;
        }
        EXPECT_EQ(t.app.selected_reader_i, 0);
    }
    testing::TestPlatform t;
    std::filesystem::create_directory(t.data.file("data"));
    std::filesystem::create_directory(t.data.file("reader_audio.ini"));
    MainObject(t.app).create();
    EXPECT_EQ(t.app._size_of_text, 1);
    EXPECT_EQ(t.app.selected_reader_i, 0);
}

TEST(StoredSettings, AToggleKeepsTheSettingsADamagedFileStillHolds) {
    testing::TestPlatform t;
    const std::string damaged =
        "; r\xe9glages\n[SCREEN]\nv = 0\n[_size_of_text]\nv = 2\n[go_reader]\nv = 0\n";
    write_file(t.data.file("data"), damaged);
    MainObject(t.app).create();
    t.app.candle = 0;
    write_settings(t.app, {&SettingsFields::candle});

    NextStart next(t);
    EXPECT_EQ(next.app.screen, 0);
    EXPECT_EQ(next.app._size_of_text, 2);
    EXPECT_EQ(next.app.go_reader_var, 0);
    EXPECT_EQ(next.app.candle, 0);
    std::ifstream kept(t.data.file("data.damaged"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
}

TEST(StoredSettings, AStoredReaderIndexOutsideTheTableChoosesTheFirstReciter) {
    const std::pair<const char*, double> cases[] = {
        {"0", 0},  {"3", 3},    {"4", 4},   {"2.6", 2}, {"4.9", 4},  {"5", 0},
        {"-1", 0}, {"-0.5", 0}, {"7.5", 0}, {"1e9", 0}, {"-1e9", 0}, {"two", 0},
    };
    for (const auto& [stored, chosen] : cases) {
        testing::TestPlatform t;
        write_file(t.data.file("reader_audio.ini"), std::string("[reader]\nv = ") + stored + "\n");
        MainObject(t.app).create();
        EXPECT_EQ(t.app.selected_reader_i, chosen) << stored;
        EXPECT_EQ(t.app.tmp_selected_reader_i, chosen) << stored;
        ASSERT_EQ(t.g.audio_filename_arr.size(), 11u) << stored;
        EXPECT_EQ(
            t.g.audio_filename_arr[0],
            std::string(reciter_entries[static_cast<std::size_t>(chosen)].folder_key) + "/067.ogg")
            << stored;
        EXPECT_EQ(read_reader_choice(t.app), chosen) << stored;
    }
}

}  // namespace
}  // namespace rafilon
