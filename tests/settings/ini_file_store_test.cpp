/*
 * Tests a store of numbers in INI files against real files in a temporary folder. A test puts raw
 * bytes on disk or writes through the store, then opens, reads and closes, with a fallback that
 * differs from the values in the files so that a stored number and a default cannot be confused.
 * The tests cover exact round trips, damaged input, accepted spellings and what a write leaves in
 * the folder.
 */
#include "platform/ini_file_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

void write_file(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR LF and broken bytes as given. The temporary stream closes at the end of
    // the statement, so the file is complete before the store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

double read_one(IniFileStore& ini, const std::string& file, double fallback) {
    // Opens and closes around the single read and so leaves nothing open, which the last check of
    // the damaged-file test depends on.
    ini.ini_open(file);
    const double value = ini.ini_read_real("SCREEN", "v", fallback);
    ini.ini_close();
    return value;
}

TEST(IniFileStore, ValuesWrittenReadBackExactlyInAFreshStore) {
    testing::TempFolder data;
    // Printing with six digits would turn 4.999999999999 into 5 and 123456.789 into 123457, so
    // these values come back equal only if enough digits are stored.
    const double values[] = {0.3, 0.7, 1, 0, 2, -1, 1e-7, 123456.789, 4.999999999999};
    {
        IniFileStore ini(data.path());
        ini.ini_open("data");
        for (std::size_t i = 0; i < std::size(values); ++i) {
            ini.ini_write_real("s" + std::to_string(i), "v", values[i]);
        }
        ini.ini_close();
    }
    IniFileStore again(data.path());
    again.ini_open("data");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(again.ini_read_real("s" + std::to_string(i), "v", -99), values[i]);
    }
    again.ini_close();
    // Numbers are written in their shortest exact form.
    const std::string text = read_file(data.file("data"));
    EXPECT_NE(text.find("v = 0.3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("v = 1\n"), std::string::npos) << text;
}

TEST(IniFileStore, DamagedFilesAndValuesReadAsTheDefault) {
    // The length is given because the text holds a NUL, which would end it early: 9 bytes of
    // section line, 6 of value line and 3 of junk make 18.
    const std::string junk_with_nul("[SCREEN]\nv = 0\n\0\x01\xff", 18);
    // Several entries come close to a usable value and still have to give the default: 0abc is not
    // read as 0, 1e999 is beyond the range of a double, and the last three lack the key, the
    // section or any content.
    const char* contents[] = {
        "\x89PNG\r\n\x1a\n\xff\xfe[SCREEN]\nv = 0\n",  // not UTF-8
        "[SCREEN]\nv = 0\n; \xED\xA0\x80\n",           // a surrogate
        "[SCREEN]\nv = abc\n",
        "[SCREEN]\nv = 0abc\n",
        "[SCREEN]\nv =\n",
        "[SCREEN]\nv = nan\n",
        "[SCREEN]\nv = inf\n",
        "[SCREEN]\nv = 1e999\n",
        "[SCREEN]\nw = 0\n",
        "[OTHER]\nv = 0\n",
        "",
    };
    testing::TempFolder data;
    IniFileStore ini(data.path());
    write_file(data.file("data"), junk_with_nul);
    EXPECT_EQ(read_one(ini, "data", 7), 7) << "NUL bytes";
    for (const char* content : contents) {
        write_file(data.file("data"), content);
        EXPECT_EQ(read_one(ini, "data", 7), 7) << content;
    }
    EXPECT_EQ(read_one(ini, "missing", 7), 7);
    EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), 7) << "nothing open";
}

TEST(IniFileStore, ReadsCrlfByteOrderMarkAndSpaces) {
    const char* contents[] = {
        "[SCREEN]\r\nv=0.3\r\n",
        "\xEF\xBB\xBF[SCREEN]\nv=0.3\n",
        "\xEF\xBB\xBF[SCREEN]\r\nv = 0.3\r\n",
        "[SCREEN]\n   v   =   0.3   \n",
        "[SCREEN]\n\tv\t=\t0.3\n",
        "; a comment\n\n[ SCREEN ]\nv = 0.3",
    };
    testing::TempFolder data;
    IniFileStore ini(data.path());
    for (const char* content : contents) {
        write_file(data.file("data"), content);
        EXPECT_EQ(read_one(ini, "data", 7), 0.3) << content;
    }
}

TEST(IniFileStore, AWriteReplacesTheFileAndKeepsWhatElseItHeld) {
    testing::TempFolder data;
    IniFileStore ini(data.path());
    write_file(data.file("data"), "[SCREEN]\r\nv=1\r\n[kept]\r\nv=5\r\n");
    ini.ini_open("data");
    ini.ini_write_real("SCREEN", "v", 0);
    ini.ini_close();
    EXPECT_EQ(names_in(data.path()), std::set<std::string>{"data"}) << "no temporary file left";
    ini.ini_open("data");
    EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), 0);
    EXPECT_EQ(ini.ini_read_real("kept", "v", 7), 5);
    ini.ini_close();
}

TEST(IniFileStore, CreatesAMissingDataFolderOnTheFirstWrite) {
    testing::TempFolder data;
    // Neither of the two levels exists yet, so the first write has to create the parent folder as
    // well.
    const std::string folder = data.file("per/user");
    IniFileStore ini(folder);
    EXPECT_EQ(read_one(ini, "data", 7), 7);
    EXPECT_FALSE(fs::exists(folder)) << "reading creates nothing";
    ini.ini_open("data");
    ini.ini_write_real("SCREEN", "v", 0);
    ini.ini_close();
    EXPECT_EQ(names_in(folder), std::set<std::string>{"data"});
    EXPECT_EQ(read_one(ini, "data", 7), 0);
}

TEST(IniFileStore, AFolderInThePlaceOfTheFileReadsAsDefaultAndSurvivesAWrite) {
    testing::TempFolder data;
    // A folder now holds the name the file needs. The write is lost without an exception reaching
    // the caller, and the folder stays in place.
    fs::create_directory(data.file("data"));
    IniFileStore ini(data.path());
    EXPECT_EQ(read_one(ini, "data", 7), 7);
    ini.ini_open("data");
    ini.ini_write_real("SCREEN", "v", 0);
    ini.ini_close();
    EXPECT_TRUE(fs::is_directory(data.file("data")));
    EXPECT_EQ(names_in(data.path()), std::set<std::string>{"data"}) << "no temporary file left";
}

TEST(IniFileStore, OpeningAnotherFileFirstClosesTheOneOpen) {
    testing::TempFolder data;
    IniFileStore ini(data.path());
    ini.ini_open("a");
    ini.ini_write_real("SCREEN", "v", 0.5);
    // There is no ini_close before this, so opening b has to save a first. Both files use the same
    // section and key, and the differing 0.5 and 0.25 would reveal a value that landed in the
    // wrong file.
    ini.ini_open("b");
    ini.ini_write_real("SCREEN", "v", 0.25);
    ini.ini_close();
    EXPECT_EQ(read_one(ini, "a", 7), 0.5);
    EXPECT_EQ(read_one(ini, "b", 7), 0.25);
}

}  // namespace
}  // namespace rafilon
