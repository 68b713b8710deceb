/*
 * Checks the reader and the writer of decimal numbers against tables, then joins them: text
 * written for a double must read back as the same double.
 */
#include "platform/real_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rafilon {
namespace {

TEST(RealText, ReadsDecimalNotationOnly) {
    // An empty optional marks text to be refused whole, so a good start does not save "1e+" or
    // "1.2.3". 1e999 is beyond a double and 1e-400 below its smallest, and both are refused rather
    // than read as infinity or zero.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"-2.5", -2.5},
        {"0.3", 0.3},
        {"1.", 1},
        {".5", 0.5},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e+2", 100},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-400", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_decimal_real(c.text), c.value) << c.text;
    }
}

TEST(RealText, WritesTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {2, "2"},
        {-1, "-1"},
        {0.3, "0.3"},
        {0.7, "0.7"},
        {123456.789, "123456.789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_real(c.value), c.text) << c.value;
    }
    // Hard values for a round trip: 0.1 + 0.2 is not the double 0.3 and needs 17 digits, and
    // denorm_min is the smallest positive double. The comparison is exact, so one digit too few
    // fails.
    for (const double value : {0.1 + 0.2, 1e-7, 4.999999999999, 1e300,
                               std::numeric_limits<double>::denorm_min(), -123.456e-20}) {
        EXPECT_EQ(parse_decimal_real(format_real(value)), value) << format_real(value);
    }
}

}  // namespace
}  // namespace rafilon
