/*
 * Checks the three text forms that TimeFormatter makes from a TimeSpan, and the replaceable unit
 * suffixes of the long form. A table of spans goes through all three forms, with cases on both
 * sides of each change of unit. The suffixes are static functions shared by the whole program, so
 * the tests that replace them use a fixture that saves and restores them. Those tests also show
 * when a suffix is asked for.
 */
#include "Tools/Time/TimeFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Core/NullReferenceException.h"
#include "tests/Support/CaseName.h"

namespace {

using Zelvo::Tools::Time::TimeFormatter;
using Zelvo::Tools::Time::TimeSpan;

// A span counts ticks, ten million to the second, so "one tick below" is the closest value under a
// limit.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct FormatCase {
    const char* name;
    std::int64_t ticks;
    const char* longForm;
    const char* shortForm;
    const char* hhMmSs;
};

// GoogleTest finds this by its name and prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class TimeFormatterFormsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeFormatterFormsTest, FormatsAllThreeForms) {
    const FormatCase& c = GetParam();
    const TimeSpan span(c.ticks);
    // The long form shows the largest unit above zero and the one below it, cutting off the rest:
    // 1 h 1 min 1 s gives "1h 1m". The short form leaves out leading units but not the seconds,
    // and the last form has two digits for each of its three parts.
    EXPECT_EQ(TimeFormatter::FormatLongTime(span), c.longForm);
    EXPECT_EQ(TimeFormatter::FormatShortTime(span), c.shortForm);
    EXPECT_EQ(TimeFormatter::FormatHhMmSs(span), c.hhMmSs);
}

// Fractions are cut, not rounded, so 59.9 s stays "59s". The short and hh:mm:ss forms leave days
// out: 25 hours give "1:00:00" and "01:00:00". For negative spans the first two forms find no unit
// above zero and fall back to the seconds part, so -90 s, which is -1 min and -30 s, gives "-30s"
// and "-30", while -2 min gives "0s". The hh:mm:ss form shows the parts without their sign, here
// "00:01:30".
INSTANTIATE_TEST_SUITE_P(
    Spans, TimeFormatterFormsTest,
    ::testing::Values(
        FormatCase{"Zero", 0, "0s", "0", "00:00:00"},
        FormatCase{"NineTenthsOfASecond", 9 * kSecond / 10, "0s", "0", "00:00:00"},
        FormatCase{"SevenSeconds", 7 * kSecond, "7s", "7", "00:00:07"},
        FormatCase{"FiftyNinePointNineSeconds", 59 * kSecond + 9 * kSecond / 10, "59s", "59", "00:00:59"},
        FormatCase{"OneTickBelowAMinute", kMinute - 1, "59s", "59", "00:00:59"},
        FormatCase{"SixtySeconds", kMinute, "1m 0s", "1:00", "00:01:00"},
        FormatCase{"SixtyFiveSeconds", 65 * kSecond, "1m 5s", "1:05", "00:01:05"},
        FormatCase{"OneTickBelowAnHour", kHour - 1, "59m 59s", "59:59", "00:59:59"},
        FormatCase{"FiftyNineMinutesFiftyNineSeconds", 59 * kMinute + 59 * kSecond, "59m 59s", "59:59", "00:59:59"},
        FormatCase{"OneHour", kHour, "1h 0m", "1:00:00", "01:00:00"},
        FormatCase{"OneHourOneMinuteOneSecond", kHour + kMinute + kSecond, "1h 1m", "1:01:01", "01:01:01"},
        FormatCase{"TenHoursFiveMinutesSevenSeconds", 10 * kHour + 5 * kMinute + 7 * kSecond, "10h 5m", "10:05:07",
                   "10:05:07"},
        FormatCase{"OneTickBelowADay", kDay - 1, "23h 59m", "23:59:59", "23:59:59"},
        FormatCase{"OneDay", kDay, "1d 0h", "0:00:00", "00:00:00"},
        FormatCase{"OneDayOneHourThirtyMinutes", kDay + kHour + 30 * kMinute, "1d 1h", "1:30:00", "01:30:00"},
        FormatCase{"OneDayTwentyThreeHoursFiftyNineMinutes", kDay + 23 * kHour + 59 * kMinute, "1d 23h", "23:59:00",
                   "23:59:00"},
        FormatCase{"TwentyFiveHours", 25 * kHour, "1d 1h", "1:00:00", "01:00:00"},
        FormatCase{"FourHundredDaysFiveHours", 400 * kDay + 5 * kHour, "400d 5h", "5:00:00", "05:00:00"},
        FormatCase{"MinusNinetySeconds", -90 * kSecond, "-30s", "-30", "00:01:30"},
        FormatCase{"MinusTwoMinutes", -2 * kMinute, "0s", "0", "00:02:00"},
        FormatCase{"MinusThreeHours", -3 * kHour, "0s", "0", "03:00:00"}),
    Testing::CaseName());

// Puts the built-in suffixes back, so that a replacement stays inside its test.
class TimeFormatterSuffixTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order here must match the indexes in TearDown, or the suffixes would come back
        // swapped.
        saved_ = {TimeFormatter::GetLocalizationForSeconds, TimeFormatter::GetLocalizationForMinutes,
                  TimeFormatter::GetLocalizationForHours, TimeFormatter::GetLocalizationForDays};
    }
    void TearDown() override {
        TimeFormatter::GetLocalizationForSeconds = saved_[0];
        TimeFormatter::GetLocalizationForMinutes = saved_[1];
        TimeFormatter::GetLocalizationForHours = saved_[2];
        TimeFormatter::GetLocalizationForDays = saved_[3];
    }

    // Replaces every suffix with one that records its calls.
    void RecordSuffixCalls() {
        // These functions capture the fixture and must not outlive it; TearDown replaces them
        // before it is destroyed.
        TimeFormatter::GetLocalizationForSeconds = [this] { return Called("s"); };
        TimeFormatter::GetLocalizationForMinutes = [this] { return Called("m"); };
        TimeFormatter::GetLocalizationForHours = [this] { return Called("h"); };
        TimeFormatter::GetLocalizationForDays = [this] { return Called("d"); };
    }
    std::string Called(const char* suffix) {
        called_.push_back(suffix);
        return suffix;
    }

    std::vector<TimeFormatter::GetLocalizationDelegate> saved_;
    std::vector<std::string> called_;
};

TEST_F(TimeFormatterSuffixTest, ReplacedSuffixShowsFromTheNextCallInTheLongFormOnly) {
    const TimeSpan span(65 * kSecond);
    EXPECT_EQ(TimeFormatter::FormatLongTime(span), "1m 5s");
    TimeFormatter::GetLocalizationForMinutes = [] { return std::string("min"); };
    // The suffix is looked up at each call, so the same span changes its text at once. The two
    // other forms contain no suffix.
    EXPECT_EQ(TimeFormatter::FormatLongTime(span), "1min 5s");
    EXPECT_EQ(TimeFormatter::FormatShortTime(span), "1:05");
    EXPECT_EQ(TimeFormatter::FormatHhMmSs(span), "00:01:05");
}

TEST_F(TimeFormatterSuffixTest, OnlyTheShownUnitsAreAskedLargerFirst) {
    RecordSuffixCalls();
    TimeFormatter::FormatLongTime(TimeSpan(kDay));
    TimeFormatter::FormatLongTime(TimeSpan(kHour));
    TimeFormatter::FormatLongTime(TimeSpan(kMinute));
    TimeFormatter::FormatLongTime(TimeSpan(kSecond));
    // Two entries come from each of the first three calls and one from the last. A day asks for
    // "d" and "h" although its hours are zero, while a plain second asks for "s" alone.
    EXPECT_EQ(called_, (std::vector<std::string>{"d", "h", "h", "m", "m", "s", "s"}));

    called_.clear();
    TimeFormatter::FormatShortTime(TimeSpan(kDay + kHour));
    TimeFormatter::FormatHhMmSs(TimeSpan(kDay + kHour));
    EXPECT_TRUE(called_.empty());
}

TEST_F(TimeFormatterSuffixTest, EmptySuffixContributesNothing) {
    TimeFormatter::GetLocalizationForMinutes = [] { return std::string(); };
    // The number stays and only its suffix is missing; the space between the units is kept too.
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeSpan(65 * kSecond)), "1 5s");
}

TEST_F(TimeFormatterSuffixTest, NullSuffixFailsOnlyWhenItsUnitIsShown) {
    TimeFormatter::GetLocalizationForMinutes = nullptr;
    EXPECT_THROW(TimeFormatter::FormatLongTime(TimeSpan(65 * kSecond)), Engine::NullReferenceException);
    // One hour is shown as "1h 0m", so the minutes suffix is needed even for zero minutes. Seven
    // seconds and one day do not show minutes, so they still format.
    EXPECT_THROW(TimeFormatter::FormatLongTime(TimeSpan(kHour)), Engine::NullReferenceException);
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeSpan(7 * kSecond)), "7s");
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeSpan(kDay)), "1d 0h");
}

}  // namespace
