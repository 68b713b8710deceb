// The per-user data folder from the environment, as the base directory rules say.
#include "program/app_folders.h"

#include <gtest/gtest.h>

namespace rafilon {
namespace {

TEST(AppFolders, TheDataFolderComesFromAnAbsoluteXdgDataHomeElseAnAbsoluteHome) {
    struct Case {
        const char *xdg, *home, *folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/rafilon"},
        {nullptr, "/home/u", "/home/u/.local/share/rafilon"},
        {"", "/home/u", "/home/u/.local/share/rafilon"},
        {"relative/data", "/home/u", "/home/u/.local/share/rafilon"},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {"rel", "home/u", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data_dir_from(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace rafilon
