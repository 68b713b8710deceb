#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/main_object.h"
#include "catalogue/reciter_table.h"
#include "catalogue/reciters.h"
#include "catalogue/surah_lines.h"
#include "catalogue/surah_texts.h"
#include "catalogue/track_names.h"
#include "platform/utf8.h"
#include "tests/support/test_platform.h"
#include "text/display_string.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

std::string three_digits(int n) {
    return std::string(n < 100 ? "0" : "") + std::to_string(n);
}

TEST(Reciters, FiveReciterKeysAndHonouredArabicNames) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    ASSERT_EQ(t.app.catalogue._reader_quran_array.size(), 5u);
    ASSERT_EQ(t.app.catalogue._reader_name.size(), 5u);
    std::set<std::string> keys;
    for (std::size_t r = 0; r < 5; ++r) {
        const std::string key = reciter_entries[r].folder_key;
        EXPECT_EQ(t.app.catalogue._reader_quran_array[r], key);
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << key;
        keys.insert(key);
        const Text name = from_utf8(reciter_entries[r].name);
        EXPECT_EQ(name.rfind(U"الشيخ ", 0), 0u) << key;
        EXPECT_EQ(t.app.catalogue._reader_name[r], convert_to_ar_eng(name));
        EXPECT_EQ(get_audio_reader(t.app, static_cast<double>(r)), key);
    }
    EXPECT_EQ(keys.size(), 5u);
}

TEST(TrackCatalogue, EachReciterHasElevenTracksWithTitles) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    for (int r = 0; r < 5; ++r) {
        quran_update_audio_array(t.app, r);
        quran_update_audio_array(t.app, r);  // a rebuild replaces, never appends
        const std::string key = reciter_entries[static_cast<std::size_t>(r)].folder_key;
        ASSERT_EQ(t.g.audio_filename_arr.size(), 11u);
        ASSERT_EQ(t.g.audio_reader_names.size(), 11u);
        EXPECT_EQ(t.app._quran_emma_sura_filename, t.g.audio_filename_arr);
        for (int i = 0; i < 11; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(t.g.audio_filename_arr[at], key + "/" + three_digits(67 + i) + ".ogg");
            EXPECT_EQ(t.g.audio_reader_names[at],
                      convert_to_ar_eng(get_sura_name(67 + i)) + t.app.catalogue._sura_title);
        }
    }
    EXPECT_TRUE(t.calls("extaudio_play").empty() && t.calls("extaudio_stop").empty());
}

TEST(TrackCatalogue, AReaderIndexOutsideTheTableChangesNothing) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    const auto paths = t.g.audio_filename_arr;
    const auto titles = t.g.audio_reader_names;
    for (double r : {5.0, -1.0, 100.0, std::nan("")}) {
        quran_update_audio_array(t.app, r);
        EXPECT_EQ(t.g.audio_filename_arr, paths) << r;
        EXPECT_EQ(t.g.audio_reader_names, titles) << r;
        EXPECT_EQ(get_audio_reader(t.app, r), "") << r;
    }
    EXPECT_EQ(get_audio_reader(t.app, 2.5), reciter_entries[2].folder_key);
}

TEST(TrackCatalogue, SurahNumberFromATrackPath) {
    const std::pair<const char*, double> cases[] = {
        {"mishary_alafasy/077.ogg", 77},
        {"067.ogg", 67},
        {"k/100.ogg", 100},
        {"k/7.ogg", 0},
        {"k/x77.ogg", 0},
        {"", 0},
    };
    for (const auto& [path, number] : cases) {
        EXPECT_EQ(sura_name_from_real(path), number) << path;
    }
}

TEST(SurahLines, TheTextSizeChoosesScaleBudgetAndPitch) {
    struct Case {
        double size_of_text, scale, budget, pitch;
    };
    const Case cases[] = {
        {0, 1, 25, 40},   {1, 1.2, 20, 50},   {2, 1.5, 15, 65},
        {5, 1.5, 15, 65}, {0.5, 1.5, 15, 65}, {-1, 1.5, 15, 65},
    };
    for (const Case& c : cases) {
        testing::TestPlatform t;
        t.app.settings._size_of_text = c.size_of_text;
        const Text raw = update_sura_string(t.app, 3);
        EXPECT_EQ(raw, quran_get_sura_strings(3)) << c.size_of_text;
        EXPECT_EQ(t.app.catalogue.lines._duaa_sc, c.scale) << c.size_of_text;
        EXPECT_EQ(t.app.catalogue.lines._text_height, c.pitch) << c.size_of_text;
        EXPECT_EQ(t.app.catalogue.lines._duaa_array, get_arabic_text_lines(raw, c.budget)) << c.size_of_text;
    }
}

TEST(SurahLines, AnIndexOutsideTheElevenGivesNoTextAndNoLines) {
    testing::TestPlatform t;
    update_sura_string(t.app, 0);
    for (double index : {11.0, -1.0, std::nan("")}) {
        EXPECT_EQ(update_sura_string(t.app, index), Text()) << index;
        EXPECT_TRUE(t.app.catalogue.lines._duaa_array.empty()) << index;
    }
}

}  // namespace
}  // namespace rafilon
