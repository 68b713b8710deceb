/*
 * Checks the catalogue that create() builds, the track list as quran_update_audio_array rebuilds
 * it, and the surah text as update_sura_string breaks it into lines. The catalogue tests start
 * from a created app and compare its fields with the reciter table, while the line tests need only
 * a SurahLines. Text comes in a spoken form and a drawn form made by convert_to_ar_eng, and the
 * tests tie the two together. An index out of range has opposite effects in the two functions: the
 * track list is kept, but the lines are emptied.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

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

// Adds at most one zero, which is enough for the 67 to 77 used here: 67 gives "067", but 7 would
// give only "07".
std::string three_digits(int n) {
    return std::string(n < 100 ? "0" : "") + std::to_string(n);
}

TextArray titles_of(const TrackList& tracks) {
    TextArray titles;
    for (const Track& track : tracks) {
        titles.push_back(track.title);
    }
    return titles;
}

TEST(Reciters, FiveReciterKeysAndHonouredArabicNames) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    const Catalogue& catalogue = t.app.catalogue;
    ASSERT_EQ(catalogue._reader_quran_array.size(), 5u);
    ASSERT_EQ(catalogue._reader_name.size(), 5u);
    ASSERT_EQ(catalogue.spoken_reader_names.size(), 5u);
    std::set<std::string> keys;
    for (std::size_t r = 0; r < 5; ++r) {
        const std::string key = reciter_entries[r].folder_key;
        EXPECT_EQ(catalogue._reader_quran_array[r], key);
        // The key becomes the folder part of a track path, so a slash, dot, digit or capital in it
        // fails here.
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << key;
        keys.insert(key);
        const Text name = from_utf8(reciter_entries[r].name);
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(name.rfind(U"الشيخ ", 0), 0u) << key;
        EXPECT_EQ(catalogue._reader_name[r], convert_to_ar_eng(name));
        EXPECT_EQ(catalogue.spoken_reader_names[r], reciter_entries[r].name);
        EXPECT_EQ(get_audio_reader(catalogue, static_cast<int>(r)), key);
    }
    EXPECT_EQ(keys.size(), 5u);
}

TEST(TrackCatalogue, EachReciterHasElevenTracksWithTitles) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    const TrackList& tracks = t.app.catalogue.tracks;
    for (int r = 0; r < 5; ++r) {
        quran_update_audio_array(t.app.catalogue, r);
        quran_update_audio_array(t.app.catalogue, r);  // a rebuild replaces, never appends
        const std::string key = reciter_entries[static_cast<std::size_t>(r)].folder_key;
        ASSERT_EQ(tracks.size(), 11u);
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE("reader " + std::to_string(r) + ", index " + std::to_string(i));
            const Track& track = tracks[static_cast<std::size_t>(i)];
            EXPECT_EQ(track.surah_index, i);
            EXPECT_EQ(track.reader_index, r);
            EXPECT_EQ(track.path, key + "/" + three_digits(67 + i) + ".ogg");
            // The drawn title puts the name before the surah word because it is laid out left to
            // right; the spoken title has the word first.
            EXPECT_EQ(track.title,
                      convert_to_ar_eng(get_sura_name(67 + i)) + t.app.catalogue._sura_title);
            EXPECT_EQ(track.spoken_title, U"سورة " + get_sura_name(67 + i));
            // Comparing addresses shows that track_of returns the element in the list itself, not
            // a copy.
            EXPECT_EQ(track_of(tracks, i), &track);
        }
        for (int outside : {-1, 11}) {
            EXPECT_EQ(track_of(tracks, outside), nullptr) << outside;
        }
    }
    EXPECT_TRUE(t.calls("extaudio_play").empty() && t.calls("extaudio_stop").empty());
}

TEST(TrackCatalogue, AReaderIndexOutsideTheTableChangesNothing) {
    testing::TestPlatform t;
    MainObject(t.app).create();
    // Paths and titles are copied out first, because the list is the very thing a rebuild would
    // replace.
    const std::vector<std::string> paths = track_paths(t.app.catalogue.tracks);
    const TextArray titles = titles_of(t.app.catalogue.tracks);
    for (int r : {5, -1, 100, std::numeric_limits<int>::min()}) {
        quran_update_audio_array(t.app.catalogue, r);
        EXPECT_EQ(track_paths(t.app.catalogue.tracks), paths) << r;
        EXPECT_EQ(titles_of(t.app.catalogue.tracks), titles) << r;
        EXPECT_EQ(t.app.catalogue.tracks.front().reader_index, 0) << r;
        EXPECT_EQ(get_audio_reader(t.app.catalogue, r), "") << r;
    }
}

TEST(TrackCatalogue, SurahNumberFromATrackPath) {
    // The number needs three digits after the last folder, or at the start when there is none; "7"
    // and "x77" both give 0.
    const std::pair<const char*, int> cases[] = {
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
        int size_of_text;
        double scale, budget, pitch;
    };
    // Larger text gets fewer units per line, so scale times budget stays close: 25, 24 and 22.5
    // for sizes 0, 1 and 2.
    const Case cases[] = {{0, 1, 25, 40}, {1, 1.2, 20, 50}, {2, 1.5, 15, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size_of_text));
        SurahLines lines;
        const Text raw = update_sura_string(lines, c.size_of_text, 3);
        EXPECT_EQ(raw, quran_get_sura_strings(3));
        EXPECT_EQ(lines._duaa_sc, c.scale);
        EXPECT_EQ(lines._text_height, c.pitch);
        EXPECT_EQ(lines._duaa_array, get_arabic_text_lines(raw, c.budget));
        // Each drawn line is the display form of the line a screen reader says.
        ASSERT_EQ(lines.spoken_lines.size(), lines._duaa_array.size());
        for (std::size_t i = 0; i < lines.spoken_lines.size(); ++i) {
            EXPECT_EQ(convert_to_ar_eng(Text(lines.spoken_lines[i])), lines._duaa_array[i]) << i;
        }
    }
}

TEST(SurahLines, AnIndexOutsideTheElevenGivesNoTextAndNoLines) {
    SurahLines lines;
    // Fills the lines with the first surah, so that finding them empty below proves they were
    // cleared.
    update_sura_string(lines, 1, 0);
    for (int index : {11, -1, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(update_sura_string(lines, 1, index), Text()) << index;
        EXPECT_TRUE(lines._duaa_array.empty()) << index;
        EXPECT_TRUE(lines.spoken_lines.empty()) << index;
    }
}

}  // namespace
}  // namespace rafilon
