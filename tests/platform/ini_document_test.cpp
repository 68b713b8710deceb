/*
 * Checks the three-way join of settings text, comparing the result byte for byte, so key order and
 * unreadable lines count too.
 */
#include "platform/ini_document.h"

#include <gtest/gtest.h>

#include <string>

namespace rafilon {
namespace {

// A copy of BASE changed in two places joined: what OURS changed goes into THEIRS.
TEST(IniDocument, JoinsTheValuesOneCopyChangedIntoTheOther) {
    struct Case {
        const char* name;
        const char* base;
        const char* ours;
        const char* theirs;
        const char* joined;
    };
    // In the first case ours took b from 1 to 0 and theirs did the same to a, so both end at 0. An
    // added key goes to the head of its section, an added section to the end. With an empty base
    // each of our values counts as changed: surah 67 replaces 70, while their verse stays.
    const Case cases[] = {
        {"each side changed its own key", "[a]\nv = 1\n[b]\nv = 1\n", "[a]\nv = 0\n[b]\nv = 1\n",
         "[a]\nv = 1\n[b]\nv = 0\n", "[a]\nv = 0\n[b]\nv = 0\n"},
        {"both changed one key: ours is the later save", "[a]\nv = 1\n", "[a]\nv = 2\n",
         "[a]\nv = 3\n", "[a]\nv = 2\n"},
        {"ours added a key and a section", "[a]\nv = 1\n", "[a]\nv = 1\nw = 5\n[c]\nv = 7\n",
         "[a]\nv = 4\n", "[a]\nw = 5\nv = 4\n[c]\nv = 7\n"},
        {"nothing changed on our side: theirs as it is, names in any case", "[A]\nV = 1\n",
         "[a]\nv = 1\n", "[A]\nV = 1\n\xff broken line\n", "[A]\nV = 1\n\xff broken line\n"},
        {"no base: all of ours", "", "[reading]\nsurah = 67\n",
         "[reading]\nsurah = 70\nverse = 3\n", "[reading]\nsurah = 67\nverse = 3\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniDocument::with_changes(c.base, c.ours, c.theirs), c.joined) << c.name;
    }
}

}  // namespace
}  // namespace rafilon
