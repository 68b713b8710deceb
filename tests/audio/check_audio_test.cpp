/*
 * Runs the audio check over the full set of placeholders, over a folder with gaps and over one
 * that doesn't exist. It reads both the returned code, 0 when everything plays and 3 otherwise,
 * and the printed report.
 */
#include "program/check_audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

TEST(CheckAudio, TheInstalledPlaceholdersAllPlay) {
    std::ostringstream out;
    EXPECT_EQ(check_audio(testing::placeholder_audio_dir(), out), 0) << out.str();
    EXPECT_NE(out.str().find("All 55 tracks can be played."), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  067.ogg  0:24 (24 s)\n"), std::string::npos) << out.str();
}

TEST(CheckAudio, ListsMissingAndUnplayableTracks) {
    testing::TempFolder audio;
    const std::string key = reciter_entries[0].folder_key;
    // The reciter's folder has to exist first: neither the copy nor the stream below creates it.
    fs::create_directories(audio.file(key));
    fs::copy_file(testing::placeholder_audio_dir() + "/" + testing::placeholder_track(0),
                  audio.file(testing::placeholder_track(0)));
    // Present but not audio, so it must be reported differently from 069, which isn't there at
    // all.
    std::ofstream(audio.file(testing::placeholder_track(1))) << "not a sound";

    std::ostringstream out;
    EXPECT_EQ(check_audio(audio.path(), out), 3);
    const std::string text = out.str();
    EXPECT_NE(text.find(key + " ("), std::string::npos) << text;
    EXPECT_NE(text.find("  067.ogg  0:24 (24 s)\n  068.ogg  cannot be played"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  069.ogg  missing\n"), std::string::npos) << text;
    // Five reciters with eleven surahs each make 55 tracks, and only the copied 067 plays, which
    // leaves 54.
    EXPECT_NE(text.find("54 of 55 tracks are missing or cannot be played."), std::string::npos)
        << text;

    std::ostringstream nowhere;
    EXPECT_EQ(check_audio(audio.file("absent"), nowhere), 3);
    EXPECT_NE(nowhere.str().find("the folder does not exist"), std::string::npos);
}

}  // namespace
}  // namespace rafilon
