// The rafilon-text command line: outputs and exit codes, run as a program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

// exit_code is -1 when the run did not end in a normal exit. Both strings hold the bytes exactly
// as written, so the cases can compare newlines and broken UTF-8 byte for byte.
struct ToolRun {
    int exit_code;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class RafilonText : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so a build without the tool reports
    // skipped tests, not failed ones.
    void SetUp() override {
        if (!std::filesystem::exists(tool)) {
            GTEST_SKIP() << tool << " is not built";
        }
    }
    // The input goes through a file so that bytes such as C0 AF or a newline reach the tool
    // without the shell touching them. The unnamed stream closes at the end of its statement, so
    // the file is complete before the tool starts.
    ToolRun run(const std::string& args, const std::string& input) {
        std::ofstream(folder.file("in"), std::ios::binary) << input;
        return run_from(args, folder.file("in"), folder.file("out"));
    }
    // Standard input from IN, standard output to OUT.
    ToolRun run_from(const std::string& args, const std::string& in, const std::string& out) {
        // Nothing is quoted: the shell splits args into words, and an empty args passes no
        // argument at all. The folder's path must therefore hold no spaces or shell characters.
        const std::string command =
            tool + " " + args + " <" + in + " >" + out + " 2>" + folder.file("err");
        const int status = std::system(command.c_str());
        // Reading /dev/full back would never end, since it yields zeros without limit.
        const bool kept = std::filesystem::is_regular_file(out);  // not a device such as /dev/full
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, kept ? read_file(out) : "",
                read_file(folder.file("err"))};
    }

    const std::string tool = RAFILON_BUILD_DIR "/bin/rafilon-text";
    testing::TempFolder folder;
};

// Each printed line is framed by 06E6, DB A6 in UTF-8. Arabic comes out in reverse order: 628 633
// 645 gives 0645 FEB4 FE91. Lam and alef join into FEFB, with 007F filling the freed place, so two
// letters still give two codes. With a budget of 5, "ab cd ef gh" breaks at the space after the
// fifth character, and that space appears on both lines. With a budget of 1, "ab" still stays
// whole.
TEST_F(RafilonText, ConvertsAndBreaksAsAsked) {
    struct Case {
        const char* args;
        std::string input;
        const char* out;
    } cases[] = {
        {"convert", "", "06E6 06E6\n"},
        {"convert --in hex", "628 633 645", "06E6 0645 FEB4 FE91 06E6\n"},
        {"convert --in hex", "0x644 0X627", "06E6 007F FEFB 06E6\n"},
        {"convert --variant ar --in hex", "28 31 32 29", "06E6 0029 0032 0031 0028 06E6\n"},
        {"convert --variant=ar_eng", "(12)", "06E6 0028 0031 0032 0029 06E6\n"},
        {"convert", "\xD8\xA8\n", "06E6 000A 0628 06E6\n"},  // the trailing newline counts
        {"convert --in hex --out utf8", "644 627", "\xDB\xA6\x7F\xEF\xBB\xBB\xDB\xA6\n"},
        {"lines --budget 5", "ab cd ef gh",
         "06E6 0061 0062 0020 0063 0064 0020 06E6\n"
         "06E6 0020 0065 0066 0020 0067 0068 0020 0020 06E6\n"},
        {"lines --budget 1 --out utf8", "ab cd",
         "\xDB\xA6"
         "ab\xDB\xA6\n\xDB\xA6 cd \xDB\xA6\n"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.exit_code, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
}

// Offsets count bytes from 0, so "ab" before C0 AF puts the fault at 2. F4 90 80 80 would decode
// to 110000, one past the last code point, and the hex case tries the same number. A lone D8 opens
// a two-byte sequence that never ends. The budget must be a whole number of at least 1.
TEST_F(RafilonText, RefusesBadInputAndUsageWithExitCode2AndNothingOnStdout) {
    struct Case {
        const char* args;
        std::string input;
        const char* message;  // a part of what stderr says
    } cases[] = {
        {"convert", "ab\xC0\xAF", "byte offset 2"},  // overlong "/"
        {"convert", "\xE0\x80\xAF", "overlong"},     // overlong in three bytes
        {"convert", "a\xED\xA0\x80", "byte offset 1: surrogate"},
        {"convert", "\xF4\x90\x80\x80", "beyond U+10FFFF"},
        {"convert", "\x80", "byte offset 0"},
        {"convert", "\xD8", "cut off"},
        {"convert --in hex", "628 6z8", "6z8"},
        {"convert --in hex", "110000", "110000"},
        {"convert --variant arabic", "", "arabic"},
        {"convert --out latin1", "", "latin1"},
        {"lines", "ab", "--budget"},
        {"lines --budget 0", "ab", "\"0\""},
        {"lines --budget 2.5", "ab", "\"2.5\""},
        {"lines --budget -4", "ab", "\"-4\""},
        {"lines --budget", "ab", "--budget"},
        {"split", "ab", "split"},
        {"", "ab", "command"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.exit_code, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST_F(RafilonText, UnreadableInputExitsOneAndUnwritableOutputThree) {
    // The shell can open a folder as standard input, so the tool does start and it is its read
    // that fails.
    const ToolRun from_folder = run_from("convert", folder.path(), folder.file("out"));
    EXPECT_EQ(from_folder.exit_code, 1);
    EXPECT_EQ(from_folder.out, "");
    EXPECT_NE(from_folder.err.find("standard input"), std::string::npos) << from_folder.err;

    std::ofstream(folder.file("in")) << "ab";
    // /dev/full opens normally and refuses each write for lack of space, so the tool learns of the
    // failure only by checking its writes.
    const ToolRun to_full = run_from("convert", folder.file("in"), "/dev/full");
    EXPECT_EQ(to_full.exit_code, 3);
    EXPECT_NE(to_full.err.find("standard output"), std::string::npos) << to_full.err;
}

// /dev/zero never ends, so the tool has to stop by size while still reading. Zero bytes are valid
// UTF-8, which leaves the size as the reason for refusal.
TEST_F(RafilonText, AnEndlessInputIsBadInput) {
    const ToolRun endless = run_from("convert", "/dev/zero", folder.file("out"));
    EXPECT_EQ(endless.exit_code, 2);
    EXPECT_EQ(endless.out, "");
    EXPECT_NE(endless.err.find("larger than 64 MiB"), std::string::npos) << endless.err;
}

TEST_F(RafilonText, TooLittleMemoryIsAMessageNotACrash) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    // 12,000,000 rounds of 4 bytes stay below the 64 MiB input limit, so the run gets past the
    // size check and fails on memory.
    std::string letters;
    for (int i = 0; i < 12'000'000; ++i) {
        letters += "\xd8\xa8\xd8\xb3";  // 48 MB of Arabic letters
    }
    std::ofstream(folder.file("in"), std::ios::binary) << letters;
    // ulimit -v counts KiB, so 131072 is 128 MiB of address space. It is set in the child shell
    // and leaves the test process unlimited.
    const std::string command = "ulimit -v 131072; " + tool + " convert <" + folder.file("in") +
                                " >" + folder.file("out") + " 2>" + folder.file("err");
    const int status = std::system(("sh -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_file(folder.file("err")), "rafilon-text: out of memory\n");
    EXPECT_EQ(read_file(folder.file("out")), "");
}

TEST_F(RafilonText, AReaderThatGoesAwayIsAnOutputNotWritten) {
    // Each letter prints as "0061 ", 5 bytes, so the output is about 500 KB, far more than a pipe
    // usually holds.
    std::ofstream(folder.file("in"), std::ios::binary) << std::string(100'000, 'a');
    // The reader ends at once; once the pipe is full the writer finds no reader.
    const std::string command = "(" + tool + " convert <" + folder.file("in") + " 2>" +
                                folder.file("err") + "; echo $? >" + folder.file("code") +
                                ") | true";
    std::system(("sh -c '" + command + "'").c_str());
    // The pipeline's own status is that of true, hence the code saved in a file. A tool killed by
    // SIGPIPE would leave 141 (128 + 13) here.
    EXPECT_EQ(read_file(folder.file("code")), "3\n");
    EXPECT_NE(read_file(folder.file("err")).find("standard output"), std::string::npos);
}

}  // namespace
}  // namespace rafilon
