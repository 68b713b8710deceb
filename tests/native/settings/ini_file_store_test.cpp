/*
 * Checks an ini store through real files in temporary folders: what it reads from sound and
 * damaged text, and what it leaves on disk after a write. A typical test puts bytes in a file
 * named "data", opens it through the store, reads or writes numbers by section and key, closes it,
 * then inspects the raw bytes and the folder's names. Writes reach the disk when the file is
 * closed, or when another is opened, so the checks on disk come after that. The fallback passed to
 * a read, mostly 7, differs from the stored values and so reveals a value that was not found.
 */
#include "platform/ini_file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Replaces the whole file. Binary mode and the string's own length let CRLF, NUL and invalid UTF-8
// through unchanged. The temporary stream is destroyed at the end of the statement, so the bytes
// are flushed before the store looks at the file.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the bytes untranslated, so line ends can be compared exactly. A file that cannot be
// opened gives an empty string, not an error.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists one level, dotfiles and folders included, so a forgotten temporary file shows up. The set
// makes the result independent of directory order; a missing folder throws.
std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Opens and closes around a single read, so each call sees the file as it is on disk at that
// moment, and the store has nothing open afterwards.
double read_one(IniFileStore& ini, const std::string& file, double fallback) {
    ini.ini_open(file);
    const double value = ini.ini_read_real("SCREEN", "v", fallback);
    ini.ini_close();
    return value;
}

TEST(IniFileStore, ValuesWrittenReadBackExactlyInAFreshStore) {
    testing::TempFolder data;
    const double values[] = {0.3, 0.7, 1, 0, 2, -1, 1e-7, 123456.789, 4.999999999999};
    {
        // This store is gone at the end of the block, so the values read later can only have come
        // from the file.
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
        // Compares doubles for exact equality, so the text form must lose no bits. The fallback of
        // -99 is not among the values, so a missing key fails too.
        EXPECT_EQ(again.ini_read_real("s" + std::to_string(i), "v", -99), values[i]);
    }
    again.ini_close();
    // Numbers are written in their shortest exact form.
    const std::string text = read_file(data.file("data"));
    // Writing 17 significant digits would also read back exactly, but would give
    // 0.29999999999999999 here; the shortest form is asked for.
    EXPECT_NE(text.find("v = 0.3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("v = 1\n"), std::string::npos) << text;
}

TEST(IniFileStore, ValuesThatAreNotNumbersReadAsTheDefault) {
    // Several entries hold a 0 that must not be picked up: "0abc" has a numeric start, and the
    // last two zeros stand under another key or another section. 1e999 is too large for a double
    // and must not come back as infinity.
    const char* contents[] = {
        "[SCREEN]\nv = abc\n", "[SCREEN]\nv = 0abc\n", "[SCREEN]\nv =\n",
        "[SCREEN]\nv = nan\n", "[SCREEN]\nv = inf\n",  "[SCREEN]\nv = 1e999\n",
        "[SCREEN]\nw = 0\n",   "[OTHER]\nv = 0\n",     "",
    };
    testing::TempFolder data;
    IniFileStore ini(data.path());
    for (const char* content : contents) {
        write_file(data.file("data"), content);
        EXPECT_EQ(read_one(ini, "data", 7), 7) << content;
    }
    EXPECT_EQ(read_one(ini, "missing", 7), 7);
    // The helper has just closed its file, so this read finds none open and must return the
    // fallback.
    EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), 7) << "nothing open";
}

TEST(IniFileStore, ReadsCrlfByteOrderMarkAndSpaces) {
    // The three bytes EF BB BF are the UTF-8 byte order mark; were they taken as part of the first
    // line, the section name after them would be missed. The last entry also has spaces inside the
    // brackets and no final line end.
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
    // Looked at before the file is opened again, so it shows what the write itself left behind.
    EXPECT_EQ(names_in(data.path()), std::set<std::string>{"data"}) << "no temporary file left";
    ini.ini_open("data");
    EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), 0);
    EXPECT_EQ(ini.ini_read_real("kept", "v", 7), 5);
    ini.ini_close();
}

TEST(IniFileStore, AWriteChangesOnlyItsKeysInTheFileAsItIsThen) {
    struct Case {
        const char* what;
        std::string before;     // the file when the store opened it
        std::string meanwhile;  // the file when the store writes it
        std::string after;      // SCREEN v 0 and candle v 0.5 written in
    };
    // Existing lines keep their indent, key spelling and line end: "  V=1" with CRLF becomes "  V
    // = 0" with CRLF. Sections that are absent are added at the end with LF, candle before SCREEN
    // although SCREEN is written first. A last line without an end gets one before anything is
    // added. A key under an unclosed section name is left alone, and a proper section is added
    // instead.
    const Case cases[] = {
        {"another writer's key", "[SCREEN]\nv = 1\n", "[SCREEN]\nv = 1\n[naqsh]\nv = 0\n",
         "[SCREEN]\nv = 0\n[naqsh]\nv = 0\n[candle]\nv = 0.5\n"},
        {"comments, unknown and damaged lines and CRLF", "",
         "; r\xe9glages\r\n[SCREEN]\r\n  V=1\r\nnonsense\r\n[x]\r\n",
         "; r\xe9glages\r\n[SCREEN]\r\n  V = 0\r\nnonsense\r\n[x]\r\n[candle]\nv = 0.5\n"},
        {"names in other cases, spaces and no last line end", "", "[ candle ]\nV = 1",
         "[ candle ]\nV = 0.5\n[SCREEN]\nv = 0\n"},
        {"a key under a section name left open", "", "[SCREEN\nv = 1\n",
         "[SCREEN\nv = 1\n[candle]\nv = 0.5\n[SCREEN]\nv = 0\n"},
    };
    for (const Case& c : cases) {
        testing::TempFolder data;
        write_file(data.file("data"), c.before);
        IniFileStore ini(data.path());
        ini.ini_open("data");
        // Written again below before the close: only the last value, 0, may reach the file.
        ini.ini_write_real("SCREEN", "v", 2);
        ini.ini_write_real("candle", "v", 0.5);
        ini.ini_write_real("SCREEN", "v", 0);
        // Changes the file between open and close. A store that wrote back what it had read on
        // opening would lose these lines.
        write_file(data.file("data"), c.meanwhile);
        ini.ini_close();
        EXPECT_EQ(read_file(data.file("data")), c.after) << c.what;
        EXPECT_EQ(read_one(ini, "data", 7), 0) << c.what;
    }
}

TEST(IniFileStore, CreatesAMissingDataFolderOnTheFirstWrite) {
    testing::TempFolder data;
    // Two levels are missing, so creating just the last one would not be enough.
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

// A damaged file: what SCREEN and candle read as (7 is the default). A file
// read whole keeps its lines, damaged ones too, when it is written; one that
// could not be read is kept beside it.
struct DamagedFile {
    const char* what;
    std::string bytes;  // for a regular file
    fs::file_type type;
    double screen, candle;
};

// The literals holding a NUL carry the s suffix, since a string built from a plain literal would
// end at the NUL. "SCR\xc9" is split from "EN" because E is a hex digit and would be read as part
// of the escape. The oversized entry exceeds the limit by the 15 bytes of its first two lines. In
// the entry with the unclosed [SCREEN, candle still reads 0.5, so the v = 0 after it must not
// count towards the section before.
const DamagedFile damaged_files[] = {
    {"a Latin-1 comment", "; r\xe9glages\n[SCREEN]\nv = 0\n[candle]\nv = 0.5\n",
     fs::file_type::regular, 0, 0.5},
    {"a NUL in a comment", "[SCREEN]\nv = 0\n; \0\n[candle]\nv = 0.5\n"s, fs::file_type::regular, 0,
     0.5},
    {"a NUL in a value", "[SCREEN]\nv = 0\n[candle]\nv = 0.5\0\n"s, fs::file_type::regular, 0, 7},
    {"a surrogate in a value", "[SCREEN]\nv = 0\xED\xA0\x80\n[candle]\nv = 0.5\n",
     fs::file_type::regular, 7, 0.5},
    {"a damaged section name",
     "[candle]\nv = 0.5\n[SCR\xc9"
     "EN]\nv = 0\n",
     fs::file_type::regular, 7, 0.5},
    {"a section name left open", "[candle]\nv = 0.5\n[SCREEN\nv = 0\n", fs::file_type::regular, 7,
     0.5},
    {"a binary head", "\x89PNG\r\n\x1a\n\xff\xfe[SCREEN]\nv = 0\n[candle]\nv = 0.5\n",
     fs::file_type::regular, 7, 0.5},
    {"CR line ends", "[SCREEN]\rv = 0\r; caf\xe9\r[candle]\rv = 0.5\r", fs::file_type::regular, 0,
     0.5},
    {"a sequence cut off at the end", "[SCREEN]\nv = 0\n[candle]\nv = 0.5\n; \xd8",
     fs::file_type::regular, 0, 0.5},
    {"more than the size limit",
     "[SCREEN]\nv = 0\n" + std::string(IniFileStore::max_file_size, ' '), fs::file_type::regular, 7,
     7},
    {"a FIFO", "", fs::file_type::fifo, 7, 7},
    {"a folder", "", fs::file_type::directory, 7, 7},
};

TEST(IniFileStore, ADamagedFileKeepsWhatReadsCleanlyAndIsKeptBesideAtTheFirstWrite) {
    for (const DamagedFile& file : damaged_files) {
        testing::TempFolder data;
        const std::string path = data.file("data");
        if (file.type == fs::file_type::fifo) {
            // An ordinary blocking open for reading waits until a FIFO has a writer, and there is
            // none here, so the store must open it in some other way or the test hangs.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else if (file.type == fs::file_type::directory) {
            fs::create_directory(path);
        } else {
            write_file(path, file.bytes);
        }
        IniFileStore ini(data.path());
        ini.ini_open("data");
        EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), file.screen) << file.what;
        EXPECT_EQ(ini.ini_read_real("candle", "v", 7), file.candle) << file.what;
        ini.ini_close();
        // Reading alone must not move or copy a damaged file; that waits for the first write.
        EXPECT_EQ(names_in(data.path()), std::set<std::string>{"data"}) << file.what;

        ini.ini_open("data");
        ini.ini_write_real("naqsh", "v", 0.25);
        ini.ini_close();
        // True for what cannot be read whole: anything but a regular file, or one over the size
        // limit. The other entries are edited in place, with their damaged lines left in.
        const bool kept_beside =
            file.type != fs::file_type::regular || file.bytes.size() > IniFileStore::max_file_size;
        if (kept_beside) {
            // Takes the type without opening the entry, so a FIFO does not block, and shows that
            // the FIFO or folder itself was set aside.
            EXPECT_EQ(fs::symlink_status(data.file("data.damaged")).type(), file.type) << file.what;
            if (file.type == fs::file_type::regular) {
                EXPECT_TRUE(read_file(data.file("data.damaged")) == file.bytes) << file.what;
            }
        } else {
            // rfind with position 0 can match only at the start, so this asks whether the file
            // begins with all the old bytes; the new section comes after them.
            EXPECT_EQ(read_file(data.file("data")).rfind(file.bytes, 0), 0u)
                << file.what << ": every line kept as it was";
        }
        ini.ini_open("data");
        EXPECT_EQ(ini.ini_read_real("SCREEN", "v", 7), file.screen) << file.what;
        EXPECT_EQ(ini.ini_read_real("candle", "v", 7), file.candle) << file.what;
        EXPECT_EQ(ini.ini_read_real("naqsh", "v", 7), 0.25) << file.what;
        // By now "data" is a sound file, so this second write must not set another copy aside.
        ini.ini_write_real("naqsh", "v", 0.5);
        ini.ini_close();
        const std::set<std::string> names = kept_beside
                                                ? std::set<std::string>{"data", "data.damaged"}
                                                : std::set<std::string>{"data"};
        EXPECT_EQ(names_in(data.path()), names)
            << file.what << ": a damaged file is kept beside once";
    }
}

TEST(IniFileStore, AKeptDamagedFileNeverReplacesAnEarlierOne) {
    testing::TempFolder data;
    IniFileStore ini(data.path());
    for (const char* damaged : {"1", "2", "3"}) {
        fs::remove_all(data.file("data"));
        // Makes "data" a folder holding an entry named after the round, which later tells which
        // folder ended up under which name. The file saved by the round before is removed first.
        fs::create_directories(data.file("data/") + damaged);
        ini.ini_open("data");
        ini.ini_write_real("SCREEN", "v", 0);
        ini.ini_close();
    }
    EXPECT_TRUE(fs::exists(data.file("data.damaged/1")));
    EXPECT_TRUE(fs::exists(data.file("data.damaged.2/2")));
    EXPECT_TRUE(fs::exists(data.file("data.damaged.3/3")));
    EXPECT_EQ(read_one(ini, "data", 7), 0);
}

TEST(IniFileStore, AFailedWriteLeavesTheFileAndSaysSoOnOneLine) {
    struct Case {
        const char* what;
        const char* link_to;  // what "data" links to, or the data folder under a file
    };
    // /proc/self/mem opens but fails to read at its start, and /dev/zero has no end, so reading
    // until the end would never finish. A null link selects the third setup, where the folder's
    // parent is a regular file and so the folder cannot be created.
    const Case cases[] = {
        {"a link to a file that cannot be read", "/proc/self/mem"},
        {"a link to a device", "/dev/zero"},
        {"a data folder under a file", nullptr},
    };
    for (const Case& c : cases) {
        testing::TempFolder data;
        std::string folder = data.path();
        if (c.link_to) {
            fs::create_symlink(c.link_to, data.file("data"));
        } else {
            write_file(data.file("file"), "");
            folder = data.file("file/sub");
        }
        IniFileStore ini(folder);
        EXPECT_EQ(read_one(ini, "data", 7), 7) << c.what;
        ::testing::internal::CaptureStderr();
        ini.ini_open("data");
        ini.ini_write_real("SCREEN", "v", 0);
        ini.ini_close();
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Only the start is fixed, up to the path; the reason after it varies with the case.
        EXPECT_EQ(said.rfind("rafilon: cannot save " + folder + "/data: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        if (c.link_to) {
            // The link must still be there with its old target, and the name list shows neither a
            // set-aside copy nor a temporary file.
            EXPECT_EQ(fs::read_symlink(data.file("data")), c.link_to) << c.what;
            EXPECT_EQ(names_in(data.path()), std::set<std::string>{"data"}) << c.what;
        }
    }
}

TEST(IniFileStore, ALinkToAFileOutsideTheDataFolderIsNotWrittenThrough) {
    testing::TempFolder data, elsewhere;
    write_file(elsewhere.file("file"), "[SCREEN]\nv = 1\n");
    fs::create_symlink(elsewhere.file("file"), data.file("data"));
    IniFileStore ini(data.path());
    // Reading does follow the link out of the folder; only writing is refused.
    EXPECT_EQ(read_one(ini, "data", 7), 1);
    ::testing::internal::CaptureStderr();
    ini.ini_open("data");
    ini.ini_write_real("SCREEN", "v", 0);
    ini.ini_close();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not lead to a regular file in the "
                                                            "data folder"),
              std::string::npos);
    EXPECT_EQ(read_file(elsewhere.file("file")), "[SCREEN]\nv = 1\n");
    EXPECT_TRUE(fs::is_symlink(data.file("data")));
}

TEST(IniFileStore, AWriteKeepsTheModeGoesThroughALinkAndClearsLeftTemporaries) {
    testing::TempFolder data;
    // The umask belongs to the whole process, so it is fixed here and put back after the last
    // write. With 022 a new file gets 0666 less 022, that is 0644. Leaving the test early in
    // between would leak the setting into later tests.
    const mode_t umask_before = ::umask(022);
    IniFileStore ini(data.path());
    ini.ini_open("reader_audio.ini");
    ini.ini_write_real("reader", "v", 1);
    ini.ini_close();
    EXPECT_EQ(fs::status(data.file("reader_audio.ini")).permissions(), fs::perms(0644));

    fs::create_directory(data.file("real"));
    write_file(data.file("real/settings"), "[SCREEN]\nv = 0\n");
    // Differs from the 0644 of a new file, so a replacement that did not copy the old mode would
    // be noticed.
    fs::permissions(data.file("real/settings"), fs::perms(0640));
    fs::create_symlink("real/settings", data.file("data"));
    // Leftovers are named after the link's target, not the link: a dot, "settings", a dot and six
    // letters or digits. The names in others just miss that pattern: four characters, a hyphen, or
    // the link's own name "data". "settings" is the target itself, rewritten below with the same
    // text and its mode unchanged.
    const char* left[] = {".settings.AbC123", ".settings.zzzzzz"};
    const char* others[] = {"settings", ".settings.keep", ".settings.ab-123", ".data.AbC123"};
    for (const char* name : left) {
        write_file(data.file("real/") + name, "[SCREEN]\nv = 1");
    }
    for (const char* name : others) {
        write_file(data.file("real/") + name, "[SCREEN]\nv = 0\n");
    }
    ini.ini_open("data");
    ini.ini_write_real("candle", "v", 0);
    ini.ini_close();
    ::umask(umask_before);

    EXPECT_EQ(fs::read_symlink(data.file("data")), "real/settings");
    EXPECT_NE(read_file(data.file("real/settings")).find("[candle]\nv = 0\n"), std::string::npos);
    EXPECT_EQ(fs::status(data.file("real/settings")).permissions(), fs::perms(0640));
    EXPECT_EQ(names_in(data.file("real")),
              std::set<std::string>(std::begin(others), std::end(others)));
}

TEST(IniFileStore, OpeningAnotherFileFirstClosesTheOneOpen) {
    testing::TempFolder data;
    IniFileStore ini(data.path());
    ini.ini_open("a");
    ini.ini_write_real("SCREEN", "v", 0.5);
    // No close comes before this, so opening "b" has to save the pending 0.5 to "a", and the next
    // write must go to "b" alone.
    ini.ini_open("b");
    ini.ini_write_real("SCREEN", "v", 0.25);
    ini.ini_close();
    EXPECT_EQ(read_one(ini, "a", 7), 0.5);
    EXPECT_EQ(read_one(ini, "b", 7), 0.25);
}

}  // namespace
}  // namespace rafilon
