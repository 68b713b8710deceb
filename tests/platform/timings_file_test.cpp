/*
 * Checks the verse times file in both directions. Reading takes the text and the surah wanted and
 * gives either a full set of times or nothing; writing is checked by its exact opening text and by
 * reading it back. The file counts in milliseconds and VerseTimes in seconds, so the round trip
 * covers the conversion too.
 */
#include "platform/timings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace rafilon {
namespace {

// Surah 67 with the basmala and two verses, as far as the reader is concerned.
const SurahVerses two_verses{67, {20, 30, 40}};

// The basmala, verse 0, may be absent, but verses 1 and 2 must both be there. Verses may touch, as
// 2500 ends one and starts the next, but a start at 2400 overlaps and spoils the set. Damage under
// other surahs' keys does not matter.
TEST(TimingsFile, ReadsASurahsTimesOnlyWhenTheyAreCompleteAndInOrder) {
    const struct {
        const char* name;
        const char* text;
        bool usable;
    } cases[] = {
        {"complete", R"({"67:0":[0,900],"67:1":[1000,2500],"67:2":[2500,4000]})", true},
        {"no basmala", R"({"67:1":[1000,2500],"67:2":[2600,4000]})", true},
        {"other surahs damaged", R"({"68:1":"x","67:1":[1000,2500],"67:2":[2600,4000],"1":2})",
         true},
        {"a verse missing", R"({"67:0":[0,900],"67:2":[2500,4000]})", false},
        {"out of order", R"({"67:1":[3000,3500],"67:2":[1000,2000]})", false},
        {"overlapping", R"({"67:1":[1000,2500],"67:2":[2400,4000]})", false},
        {"negative", R"({"67:1":[-100,2500],"67:2":[2600,4000]})", false},
        {"ends before it starts", R"({"67:1":[1000,900],"67:2":[2600,4000]})", false},
        {"wrong types", R"({"67:1":["1000","2500"],"67:2":[2600,4000]})", false},
        {"three numbers", R"({"67:1":[1000,2500,3000],"67:2":[2600,4000]})", false},
        {"not an object", R"([[1000,2500],[2600,4000]])", false},
        {"cut off", R"({"67:1":[1000,2500],"67:2":[26)", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(surah_times_in(c.text, two_verses).has_value(), c.usable) << c.name;
    }
}

TEST(TimingsFile, WritesTheLayoutItReads) {
    // Eighths of a second are exact in a double and whole in milliseconds: 6.125 becomes 6125 with
    // nothing rounded away.
    const VerseTimes times = {{0, 0.5, 1.25}, {1, 1.75, 3.5}, {2, 4, 6.125}};
    const std::string text = timings_json({{67, times}, {68, {{1, 2, 3}}}});
    // Searching backwards from position 0 can match only at the start, so this compares the
    // opening of the text and leaves the rest free.
    EXPECT_EQ(text.rfind(R"({"67:0":[500,1250],"67:1":[1750,3500],"67:2":[4000,6125],"68:1")", 0),
              0u)
        << text;
    const std::optional<VerseTimes> read = surah_times_in(text, two_verses);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ((*read)[i].verse, times[i].verse);
        EXPECT_DOUBLE_EQ((*read)[i].start, times[i].start);
        EXPECT_DOUBLE_EQ((*read)[i].end, times[i].end);
    }
}

}  // namespace
}  // namespace rafilon
