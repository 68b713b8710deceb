/*
 * Starts the app on a fresh test platform, runs create and a single step, then reads its state as
 * JSON through dump_state and compares it value by value. The surah text and its line breaks are
 * computed with the catalogue and text functions, while settings, glyphs and sizes are written out
 * by hand. The closing checks look at what the launch left in the ini and the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_object.h"
#include "app/state_dump.h"
#include "catalogue/reciter_table.h"
#include "catalogue/surah_texts.h"
#include "platform/utf8.h"
#include "tests/support/test_platform.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

TEST(FirstLaunch, AnEmptyDataFolderStartsWithTheDefaultsAndTheFirstReciter) {
    testing::TestPlatform t;
    MainObject main(t.app);
    main.create();
    main.step(t.finger);
    const nlohmann::json s = dump_state(t.app);

    EXPECT_EQ(s["screen"], 1);
    EXPECT_EQ(s["go_reader_var"], 1);
    EXPECT_EQ(s["repeat_var"], 0);
    EXPECT_EQ(s["naqsh"], 1);
    EXPECT_EQ(s["candle"], 1);
    EXPECT_EQ(s["_size_of_text"], 1);
    EXPECT_EQ(s["selected_reader_i"], 0);
    EXPECT_FALSE(t.os.power_saving_on);
    // front() is the earliest power_saving call, so switching it on first and off later would fail
    // here although the flag above ends false.
    EXPECT_EQ(t.calls("power_saving").front()["args"], nlohmann::json::array({"off"}));

    const std::string key = reciter_entries[0].folder_key;
    ASSERT_EQ(s["audio_filename_arr"].size(), 11u);
    EXPECT_EQ(s["audio_filename_arr"][0], key + "/067.ogg");
    EXPECT_EQ(s["audio_filename_arr"][10], key + "/077.ogg");
    EXPECT_EQ(s["_quran_emma_sura_filename"], s["audio_filename_arr"]);
    // "سورة " and "الملك", drawn left to right: the name on the left, then the word.
    const Text surah_word{0x06E6, 0x0020, 0x0629, 0x0631, 0x0648, 0xFEB3, 0x06E6};
    const Text al_mulk{0x06E6, 0x0643, 0xFEE0, 0xFEE4, 0xFEE0, 0x0627, 0x06E6};
    EXPECT_EQ(s["_sura_title"], to_utf8(surah_word));
    EXPECT_EQ(s["audio_reader_names"][0], to_utf8(al_mulk + surah_word));

    const Text first = quran_get_sura_strings(0);
    EXPECT_EQ(s["str"], to_utf8(first));
    EXPECT_EQ(s["_duaa_sc"], 1.2);
    EXPECT_EQ(s["_text_height"], 50);
    nlohmann::json lines = nlohmann::json::array();
    // The budget of 20 belongs to text size 1, like the scale 1.2 and height 50 above.
    for (std::u32string_view line : get_arabic_text_lines(first, 20)) {
        lines.push_back(to_utf8(line));
    }
    EXPECT_EQ(s["_duaa_array"], lines);
    EXPECT_EQ(s["limite_abajo"], 363);

    EXPECT_TRUE(t.calls("ini_write").empty());
    EXPECT_TRUE(std::filesystem::is_empty(t.data.path())) << "a first launch writes no file";
}

}  // namespace
}  // namespace rafilon
