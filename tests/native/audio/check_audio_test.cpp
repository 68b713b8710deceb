/*
 * These tests run check_audio over whole audio folders and compare its return value, its listing
 * and its line on standard error. It covers 55 tracks, eleven for each of five reciters, and
 * returns 0 when they all play and 3 otherwise. The folders go from the installed placeholders,
 * through a mix of Ogg and MP3 files, to one filled with the damaged cases, where listed() picks a
 * single track's line out of the text.
 */
#include "program/native/check_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "catalogue/track_names.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/native/audio/damaged_tracks.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

// How the listing gives the length of the first placeholder track, "0:49 (49 s)".
std::string first_placeholder_length() {
    // The length is rounded before it is split, so both forms agree: 65 seconds would give "1:05
    // (65 s)", with the zero added for a remainder below 10.
    const long seconds = std::lround(testing::placeholder_seconds(0));
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") +
           std::to_string(seconds % 60) + " (" + std::to_string(seconds) + " s)";
}

// What the listing says of surah SURAH of reciter KEY.
std::string listed(const std::string& text, const std::string& key, int surah) {
    // The same file names come back under each reciter, so the search for the track starts at the
    // reciter's own heading. When the heading is not found, the second search starts at npos and
    // finds nothing either.
    const size_t reciter = text.find("\n" + key + " (");
    const size_t track = text.find("  " + track_file_name(surah) + "  ", reciter);
    if (reciter == std::string::npos || track == std::string::npos) {
        return "(not listed)";
    }
    // Eleven characters are passed over: two spaces, a name of seven such as "067.ogg", and two
    // spaces.
    const size_t from = track + 11;
    return text.substr(from, text.find('\n', from) - from);
}

// The placeholders as Ogg files, and as MP3 files in their place, listed by their own names.
TEST(CheckAudio, TheInstalledPlaceholdersAllPlay) {
    for (const auto& [folder, name] : {std::pair{testing::placeholder_audio_dir(), "067.ogg"},
                                       std::pair{testing::placeholder_mp3_dir(), "067.mp3"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(check_audio(folder, out, err), 0) << out.str();
        EXPECT_NE(out.str().find("All 55 tracks can be played."), std::string::npos) << out.str();
        EXPECT_NE(
            out.str().find("  " + std::string(name) + "  " + first_placeholder_length() + "\n"),
            std::string::npos)
            << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

// A folder that mixes the two: the Ogg file where both are there; an MP3 file
// that cannot be played is named as it is.
TEST(CheckAudio, ListsTheFileThatPlaysEachTrack) {
    testing::TempFolder audio;
    fs::copy(testing::placeholder_mp3_dir(), audio.path(), fs::copy_options::recursive);
    const std::string key = reciter_entries[0].folder_key;
    // The MP3 file of surah 68 stays beside the Ogg file, so the listing shows which of the two is
    // chosen.
    fs::copy_file(testing::placeholder_audio_dir() + "/" + track_path(key, 68),
                  audio.file(track_path(key, 68)));
    const std::string damaged = audio.file(key + "/069.mp3");
    // Surah 69 has no Ogg file to fall back on. Its MP3 file, cut to ten bytes, is the one track
    // of the 55 that fails.
    fs::resize_file(damaged, 10);
    std::ostringstream out, err;
    EXPECT_EQ(check_audio(audio.path(), out, err), 3);
    const std::string text = out.str();
    EXPECT_NE(text.find("  068.ogg  0:58 (58 s)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  069.mp3  " + std::string(describe(TrackState::damaged)) + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(err.str(), "rafilon: 1 of 55 tracks are missing or cannot be played.\n");
}

TEST(CheckAudio, NamesWhatIsWrongWithEachTrackAndSumsUpOnStandardError) {
    testing::TempFolder audio;
    for (const ReciterEntry& reciter : reciter_entries) {
        // The folders have to be there first, since opening an output file does not create them.
        fs::create_directories(audio.file(reciter.folder_key));
    }
    // The damaged cases one a track, the first reciter's tracks first.
    const auto slot = [](size_t i) {
        // Eleven slots go to each reciter, surahs 67 to 77. Slot 13 gives reciter 13 / 11 = 1 and
        // surah 67 + 2 = 69.
        return std::make_pair(std::string(reciter_entries[i / 11].folder_key),
                              67 + static_cast<int>(i % 11));
    };
    const std::vector<testing::DamagedTrack>& damaged = testing::damaged_tracks();
    for (size_t i = 0; i < damaged.size(); ++i) {
        const auto [key, surah] = slot(i);
        damaged[i].write(audio.file(track_path(key, surah)));
    }
    // The three playable files take the slots right after the damaged ones, so a case added to the
    // table moves them along.
    const auto [good_key, good_surah] = slot(damaged.size());
    fs::copy_file(testing::placeholder_audio_dir() + "/" + testing::placeholder_track(0),
                  audio.file(track_path(good_key, good_surah)));
    const auto [hole_key, hole_surah] = slot(damaged.size() + 1);
    testing::write_track_with_hole(audio.file(track_path(hole_key, hole_surah)));
    const auto [cut_key, cut_surah] = slot(damaged.size() + 2);
    // Entry 1 lacks only its end-of-stream flag. All its pages are there, so the full length is
    // expected, with the note about the cut.
    testing::cut_short_tracks()[1].write(audio.file(track_path(cut_key, cut_surah)));

    std::ostringstream out, err;
    EXPECT_EQ(check_audio(audio.path(), out, err), 3);
    const std::string text = out.str();
    for (size_t i = 0; i < damaged.size(); ++i) {
        const auto [key, surah] = slot(i);
        EXPECT_EQ(listed(text, key, surah), describe(damaged[i].state)) << damaged[i].name;
    }
    EXPECT_EQ(listed(text, good_key, good_surah), first_placeholder_length());
    EXPECT_EQ(listed(text, hole_key, hole_surah), first_placeholder_length());
    EXPECT_EQ(listed(text, cut_key, cut_surah),
              first_placeholder_length() + ", cut short: plays to its last whole page");
    // This is the last slot, 4 * 11 + 10 = 54, which nothing above has filled.
    EXPECT_EQ(listed(text, reciter_entries[4].folder_key, 77), "missing");
    // The summary belongs on standard error when a track fails, so the listing must not hold its
    // word "tracks".
    EXPECT_EQ(text.find("tracks"), std::string::npos) << text;
    // Three files play, so 55 - 3 = 52 do not: the damaged ones and the slots left empty.
    EXPECT_EQ(err.str(), "rafilon: 52 of 55 tracks are missing or cannot be played.\n");

    std::ostringstream nowhere, nowhere_err;
    // A folder that is not there still counts all its tracks as failed, and the listing gives the
    // reason.
    EXPECT_EQ(check_audio(audio.file("absent"), nowhere, nowhere_err), 3);
    EXPECT_NE(nowhere.str().find("the folder does not exist"), std::string::npos);
    EXPECT_EQ(nowhere_err.str(), "rafilon: 55 of 55 tracks are missing or cannot be played.\n");
}

}  // namespace
}  // namespace rafilon
