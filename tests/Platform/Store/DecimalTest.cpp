/*
 * Checks that decimal text is kept as a whole number of units and a scale, so that 4.99 becomes
 * 499 units at scale 2. Accepted texts run through parsing, printing and conversion to double from
 * one table, refused texts through another. A last test compares values whose scales differ.
 */
#include "Platform/Store/Decimal.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    std::string text;
    std::int64_t units;
    int scale;
    // Differs from text where the input is not in the printed form: "+12" prints as 12, ".5" as
    // 0.5 and "7." as 7.
    std::string printed;
    double nearest;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, KeepsTheExactValueAndItsScale) {
    const ParseCase& c = GetParam();
    const Store::Decimal value = Store::Decimal::Parse(c.text);
    EXPECT_EQ(value.Units(), c.units);
    EXPECT_EQ(value.Scale(), c.scale);
    EXPECT_EQ(value.ToString(), c.printed);
    // Compared without tolerance. 9007199254740993 lies halfway between two doubles, and the tie
    // goes to the even one, 9007199254740992.
    EXPECT_EQ(value.ToDouble(), c.nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, DecimalParseTest,
    ::testing::Values(ParseCase{"4.99", 499, 2, "4.99", 4.99}, ParseCase{"10.00", 1000, 2, "10.00", 10.0},
                      ParseCase{"0", 0, 0, "0", 0.0}, ParseCase{"+12", 12, 0, "12", 12.0},
                      ParseCase{"-0.05", -5, 2, "-0.05", -0.05}, ParseCase{".5", 5, 1, "0.5", 0.5},
                      ParseCase{"7.", 7, 0, "7", 7.0},
                      // Beyond 2^53 units the nearest double is still found.
                      ParseCase{"9007199254740993", 9007199254740993, 0, "9007199254740993", 9007199254740992.0},
                      ParseCase{"0.123456789012345678", 123456789012345678, 18, "0.123456789012345678",
                                0.123456789012345678},
                      ParseCase{"-9223372036854775808", INT64_MIN, 0, "-9223372036854775808", -9223372036854775808.0}));

class DecimalRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DecimalRejectTest, RefusesTextThatIsNoDecimalNumber) {
    EXPECT_THROW(Store::Decimal::Parse(GetParam()), std::invalid_argument);
}

// 9223372036854775808 is one above INT64_MAX. The last text has 19 decimals; its digits would fit
// in 64 bits, so the scale limit of 18 is what refuses it.
INSTANTIATE_TEST_SUITE_P(Malformed, DecimalRejectTest,
                         ::testing::Values("", "-", ".", "4,99", "1.2.3", "1e5", " 1", "abc", "9223372036854775808",
                                           "0.1234567890123456789"));

TEST(DecimalTest, EqualValuesCompareEqualWhateverTheirScale) {
    EXPECT_EQ(Store::Decimal::Parse("10.00"), Store::Decimal::Parse("10"));
    EXPECT_NE(Store::Decimal::Parse("10.01"), Store::Decimal::Parse("10.1"));
    EXPECT_THROW(Store::Decimal(1, 19), std::invalid_argument);
}

}  // namespace
