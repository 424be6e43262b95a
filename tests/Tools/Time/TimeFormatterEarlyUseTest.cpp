/*
 * Checks that the formatter's default suffixes work during static initialisation, and that a
 * suffix replaced that early is not overwritten later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>

#include "Tools/Time/TimeFormatter.h"

// The formatter used from another file's static initialisation, which may run before the
// formatter's own file is initialised.
namespace {

using Zelvo::Tools::Time::TimeFormatter;
using Zelvo::Tools::Time::TimeSpan;

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60 * kSecond;

int earlyDaysCalls = 0;

// An exception that escapes a static initialiser ends the program before a test can run, so a
// failure is turned into text for the test to compare.
std::string FormatEarly() {
    try {
        return TimeFormatter::FormatLongTime(TimeSpan(65 * kSecond));
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
}

bool ReplaceDaysEarly() {
    TimeFormatter::GetLocalizationForDays = [] {
        ++earlyDaysCalls;
        return std::string("d");
    };
    return true;
}

// Variables in one file are initialised from top to bottom, so this uses the default suffixes
// before the next line replaces one.
const std::string formattedEarly = FormatEarly();
const bool daysReplacedEarly = ReplaceDaysEarly();

TEST(TimeFormatterEarlyUseTest, SuffixesArePresentBeforeFirstUseAndAnEarlyReplacementStays) {
    EXPECT_EQ(formattedEarly, "1m 5s");
    ASSERT_TRUE(daysReplacedEarly);
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeSpan(kDay)), "1d 0h");
    EXPECT_EQ(earlyDaysCalls, 1);
}

}  // namespace
