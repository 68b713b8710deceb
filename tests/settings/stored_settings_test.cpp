/*
 * Tests how the settings and the reciter choice last from one launch to the next, and how odd
 * stored numbers become usable ones. A test places INI files or writes through write_settings and
 * write_reader_choice, then runs MainObject's create or builds a NextStart on the same platform,
 * and compares what was loaded. The platform records calls, so the file, section, key and order of
 * writes can be checked too. Loading also reaches further: line height, track list and power
 * saving follow from what is read.
 */
#include "settings/stored_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/main_object.h"
#include "catalogue/reciter_table.h"
#include "catalogue/surah_lines.h"
#include "tests/support/next_start.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::NextStart;

// The six stored settings, flags as 0 or 1, in the order they are loaded.
std::array<int, 6> values_of(const StoredSettings& s) {
    // The flags become 0 or 1 and the text size keeps its number, so one comparison covers all
    // six. The array literals in the tests depend on this order.
    return {s.screen, s.go_reader_var, s.repeat_var, s.naqsh, s.candle, s._size_of_text};
}
// What a first launch holds: keep the screen on, go on to the next surah, no
// repeat, ornament and candle shown, the medium text size.
constexpr std::array<int, 6> first_launch = {1, 1, 0, 1, 1, 1};

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StoredSettings, WhatTheAppWritesIsReadBackOnTheNextStart) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    StoredSettings& settings = t.app.settings;
    // Each write names just the settings changed before it. candle is neither changed nor written
    // and so comes back as 1, its first-launch value, in {0, 0, 1, 0, 1, 2}.
    settings.screen = false;
    write_settings(settings, t.ini, {Setting::screen});
    settings.naqsh = false;
    write_settings(settings, t.ini, {Setting::naqsh});
    settings._size_of_text = 2;
    write_settings(settings, t.ini, {Setting::text_size});
    settings.repeat_var = true;
    settings.go_reader_var = false;
    write_settings(settings, t.ini, {Setting::repeat, Setting::go_reader});
    write_reader_choice(t.ini, 3);

    NextStart next(t);
    EXPECT_EQ(values_of(next.app.settings), (std::array<int, 6>{0, 0, 1, 0, 1, 2}));
    EXPECT_EQ(next.app.catalogue.lines._text_height, 65);
    EXPECT_EQ(next.app.catalogue.selected_reader_i, 3);
    ASSERT_FALSE(next.app.catalogue.tracks.empty());
    EXPECT_EQ(next.app.catalogue.tracks.front().path,
              std::string(reciter_entries[3].folder_key) + "/067.ogg");
    EXPECT_TRUE(t.os.power_saving_on) << "the keep-screen setting is off now";
    EXPECT_EQ(t.calls("power_saving").back()["args"], nlohmann::json::array({"on"}));
}

TEST(StoredSettings, TheTwoSettingWriteGoesToDataToggledSettingFirst) {
    testing::TestPlatform t;
    t.app.settings.go_reader_var = true;
    t.app.settings.repeat_var = false;
    // Writes follow the order of the list passed in, so the toggled setting reaches the file
    // first. Each setting has its own section, with its value under the key v.
    write_settings(t.app.settings, t.ini, {Setting::go_reader, Setting::repeat});
    const auto writes = t.calls("ini_write");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0]["args"], nlohmann::json::array({"data", "go_reader", "v", 1}));
    EXPECT_EQ(writes[1]["args"], nlohmann::json::array({"data", "repeat_var", "v", 0}));
    write_reader_choice(t.ini, 4);
    EXPECT_EQ(t.calls("ini_write").back()["args"],
              nlohmann::json::array({"reader_audio.ini", "reader", "v", 4}));
}

// A flag is on only above 0.5: 0.5 is off, 0.51 is on and negatives are off. The text size keeps
// an exact 0 or 1, and every other number in the table gives 2, even 0.3 and -1.
TEST(StoredSettings, StoredRealsBecomeFlagsAndASizeAndAreWrittenBackWhole) {
    struct Case {
        const char* stored;  // every setting holds this in "data"
        bool flag;
        int text_size;
    };
    const Case cases[] = {
        {"0", false, 0},   {"1", true, 1},    {"0.7", true, 2},   {"0.3", false, 2},
        {"0.5", false, 2}, {"0.51", true, 2}, {"2", true, 2},     {"5", true, 2},
        {"-1", false, 2},  {"1e9", true, 2},  {"-0.5", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        testing::TestPlatform t;
        std::string file;
        for (const char* section :
             {"SCREEN", "go_reader", "repeat_var", "naqsh", "candle", "_size_of_text"}) {
            file += std::string("[") + section + "]\nv = " + c.stored + "\n";
        }
        write_file(t.data.file("data"), file);
        MainObject(t.app).create();
        const int f = c.flag ? 1 : 0;
        EXPECT_EQ(values_of(t.app.settings), (std::array<int, 6>{f, f, f, f, f, c.text_size}));
        EXPECT_EQ(t.app.catalogue.lines._text_height,
                  text_size_table[static_cast<std::size_t>(c.text_size)].line_height);
        EXPECT_EQ(t.os.power_saving_on, !c.flag);
        EXPECT_TRUE(t.calls("ini_write").empty()) << "loading writes nothing";

        write_settings(t.app.settings, t.ini,
                       {Setting::screen, Setting::go_reader, Setting::repeat, Setting::naqsh,
                        Setting::candle, Setting::text_size});
        nlohmann::json written = nlohmann::json::array();
        for (const auto& call : t.calls("ini_write")) {
            // Element 3 of the arguments is the value. A stored 0.7 is written back as [1, 1, 1,
            // 1, 1, 2], the loaded form and not the real number that was in the file.
            written.push_back(call["args"][3]);
        }
        EXPECT_EQ(written, nlohmann::json::array({f, f, f, f, f, c.text_size}));
    }
}

TEST(StoredSettings, TheKeepScreenRuleFollowsTheSetting) {
    testing::TestPlatform t;
    // Goes on, off and on again, so the rule has to work in both directions and not just from the
    // starting state. Power saving is the inverse of the setting: it is off while the screen is to
    // stay on.
    for (bool screen : {true, false, true}) {
        t.app.settings.screen = screen;
        apply_keep_screen_rule(t.app.settings, t.os);
        EXPECT_EQ(t.calls("power_saving").back()["args"][0], screen ? "off" : "on") << screen;
        EXPECT_EQ(t.os.power_saving_on, !screen) << screen;
    }
}

// The labels as the settings screen draws them, left to right between the two
// sentinels: the words last first, each letter in its drawn form.
TEST(StoredSettings, LoadingBuildsTheSettingsLabels) {
    testing::TestPlatform t;
    setting_ini_scr(t.app.settings, t.ini, t.os);
    // "انتقال الى القارئ التالي عند الانتهاء " with its trailing space drawn first.
    EXPECT_EQ(
        t.app.settings._go_reader_title,
        (Text{0x06E6, 0x0020, 0x0621, 0xFE8E, 0xFEEC, 0xFE98, 0xFEE8, 0x007F, 0xFEFB, 0x0627,
              0x0020, 0x062F, 0xFEE8, 0xFECB, 0x0020, 0xFEF2, 0xFEE0, 0xFE8E, 0xFE98, 0xFEE0,
              0x0627, 0x0020, 0x0626, 0x0631, 0xFE8E, 0xFED8, 0xFEE0, 0x0627, 0x0020, 0xFEF0,
              0xFEE0, 0x0627, 0x0020, 0x0644, 0xFE8E, 0xFED8, 0xFE98, 0xFEE8, 0x0627, 0x06E6}));
    // "حجم الخط", "حجم صغير", "حجم وسط", "حجم كبير"
    EXPECT_EQ(t.app.settings._textsize_title, (Text{0x06E6, 0x0637, 0xFEA8, 0xFEE0, 0x0627, 0x0020,
                                                    0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
    // The array index is the stored text size: 0 small, 1 medium, 2 large. Reordering these labels
    // would name the wrong size for settings already saved.
    EXPECT_EQ(t.app.settings._textsize_type_arr[0], (Text{0x06E6, 0x0631, 0xFEF4, 0xFED0, 0xFEBB,
                                                          0x0020, 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
    EXPECT_EQ(t.app.settings._textsize_type_arr[1],
              (Text{0x06E6, 0x0637, 0xFEB4, 0x0648, 0x0020, 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
    EXPECT_EQ(t.app.settings._textsize_type_arr[2], (Text{0x06E6, 0x0631, 0xFEF4, 0xFE92, 0xFEDB,
                                                          0x0020, 0x0645, 0xFEA0, 0xFEA3, 0x06E6}));
}

TEST(StoredSettings, DamagedFilesStartWithTheDefaults) {
    // The first entry is binary junk, the second has proper sections whose values are words. Both
    // have to give the defaults, as do the folders placed under the two file names further down.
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
        EXPECT_EQ(values_of(t.app.settings), first_launch) << junk;
        EXPECT_EQ(t.app.catalogue.selected_reader_i, 0) << junk;
    }
    testing::TestPlatform t;
    std::filesystem::create_directory(t.data.file("data"));
    std::filesystem::create_directory(t.data.file("reader_audio.ini"));
    MainObject(t.app).create();
    EXPECT_EQ(values_of(t.app.settings), first_launch);
    EXPECT_EQ(t.app.catalogue.selected_reader_i, 0);
}

TEST(StoredSettings, AToggleKeepsTheSettingsADamagedFileStillHolds) {
    testing::TestPlatform t;
    const std::string damaged =
        "; r\xe9glages\n[SCREEN]\nv = 0\n[_size_of_text]\nv = 2\n[go_reader]\nv = 0\n";
    write_file(t.data.file("data"), damaged);
    MainObject(t.app).create();
    t.app.settings.candle = false;
    write_settings(t.app.settings, t.ini, {Setting::candle});

    NextStart next(t);
    // Screen 0, go_reader 0 and size 2 come from the damaged file. It has no entry for repeat or
    // naqsh, so those are the defaults 0 and 1, and candle 0 is the write just made.
    EXPECT_EQ(values_of(next.app.settings), (std::array<int, 6>{0, 0, 0, 1, 0, 2}));
    std::ifstream kept(t.data.file("data"), std::ios::binary);
    // rfind limited to position 0 is a prefix test: the old bytes have to stay unchanged at the
    // front, with the new candle entry after them.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}).rfind(damaged, 0), 0u)
        << "the line that does not read is kept";
}

TEST(StoredSettings, AStoredReaderIndexOutsideTheTableChoosesTheFirstReciter) {
    // The fraction is cut off, not rounded: 4.9 gives 4, where rounding would give 5 and fall
    // outside the table. The last valid index is 4, and a number beyond the range goes to 0
    // instead of the nearest end, so 5 and 7.5 give 0 and not 4.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},  {"3", 3},    {"4", 4},   {"2.6", 2}, {"4.9", 4},  {"5", 0},
        {"-1", 0}, {"-0.5", 0}, {"7.5", 0}, {"1e9", 0}, {"-1e9", 0}, {"two", 0},
    };
    for (const auto& [stored, chosen] : cases) {
        testing::TestPlatform t;
        write_file(t.data.file("reader_audio.ini"), std::string("[reader]\nv = ") + stored + "\n");
        MainObject(t.app).create();
        EXPECT_EQ(t.app.catalogue.selected_reader_i, chosen) << stored;
        EXPECT_EQ(t.app.chooser.tmp_selected_reader_i, chosen) << stored;
        const TrackList& tracks = t.app.catalogue.tracks;
        ASSERT_EQ(tracks.size(), 11u) << stored;
        EXPECT_EQ(tracks[0].reader_index, chosen) << stored;
        EXPECT_EQ(
            tracks[0].path,
            std::string(reciter_entries[static_cast<std::size_t>(chosen)].folder_key) + "/067.ogg")
            << stored;
        // Reading the choice directly applies the same range rule, so a stored -1 or 1e9 does not
        // reach a caller that reads it without going through create.
        EXPECT_EQ(read_reader_choice(t.ini), chosen) << stored;
    }
}

}  // namespace
}  // namespace rafilon
