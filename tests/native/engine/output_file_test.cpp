// A run's output file appears whole under its name or not at all.
#include "program/native/output_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes half of TEXT, and says whether all of it was written as WHOLE says.
auto writer(const std::string& text, bool whole) {
    return [text, whole](const std::string& where) {
        std::ofstream(where, std::ios::binary) << (whole ? text : text.substr(0, text.size() / 2));
        return whole;
    };
}

TEST(OutputFile, AFailedWriteLeavesTheFileBeforeItAndNoPartBeside) {
    testing::TempFolder folder;
    const std::string path = folder.file("s.json");
    // Half of these 13 characters is 6, so the writer stops after {"fram.
    EXPECT_FALSE(write_output_file(path, writer("{\"frame\": 1}\n", false)));
    EXPECT_FALSE(fs::exists(path)) << "no cut-off file under the name";
    ASSERT_TRUE(write_output_file(path, writer("{\"frame\": 1}\n", true)));
    EXPECT_FALSE(write_output_file(path, writer("{\"frame\": 2, \"more\": 3}\n", false)));
    EXPECT_EQ(read_file(path), "{\"frame\": 1}\n") << "the good file is not replaced";
    // The one entry left is s.json itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(OutputFile, ALinkStaysAndADeviceIsWrittenDirectly) {
    testing::TempFolder folder;
    std::ofstream(folder.file("real.json")) << "old";
    fs::create_symlink("real.json", folder.file("link.json"));
    // Renaming a new file over the link would replace the link and leave real.json old.
    ASSERT_TRUE(write_output_file(folder.file("link.json"), writer("new", true)));
    EXPECT_TRUE(fs::is_symlink(folder.file("link.json")));
    EXPECT_EQ(read_file(folder.file("real.json")), "new");
    EXPECT_TRUE(write_output_file("/dev/null", writer("new", true)));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace rafilon
