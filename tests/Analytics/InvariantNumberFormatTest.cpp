/*
 * The tests fix the text form of floating-point numbers, independent of any locale. General rounds
 * to a given number of significant digits, while Shortest writes as few digits as still read back
 * to the same value, judged separately for double and float. Each table concentrates on the points
 * where the form switches between plain and exponent notation.
 */
#include "Analytics/InvariantNumberFormat.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using Zelvo::Analytics::InvariantNumberFormat;

struct GeneralCase {
    double value;
    std::string text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << InvariantNumberFormat::General(c.value, 17); }

class GeneralFifteenDigitsTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFifteenDigitsTest, WritesTheInvariantGeneralFormat) {
    EXPECT_EQ(InvariantNumberFormat::General(GetParam().value, 15), GetParam().text);
}

// With 15 digits, 1e14 is still written plainly and 1e15 switches to an exponent; at the small end
// the switch lies between 0.0001 and 0.00001. Rounding comes before that choice: 9999999999999999
// has 16 digits, rounds up and becomes "1E+16". Exponents have at least two digits, and negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFifteenDigitsTest,
    ::testing::Values(GeneralCase{8.5, "8.5"}, GeneralCase{4.99 * 0.85, "4.2415"}, GeneralCase{0.85 * 19.99, "16.9915"},
                      GeneralCase{0.1 + 0.2, "0.3"}, GeneralCase{1.0 / 3.0, "0.333333333333333"},
                      GeneralCase{2.0 / 3.0, "0.666666666666667"}, GeneralCase{0.0, "0"}, GeneralCase{-0.0, "0"},
                      GeneralCase{-1.5, "-1.5"}, GeneralCase{100.0, "100"}, GeneralCase{1e14, "100000000000000"},
                      GeneralCase{999999999999999.0, "999999999999999"}, GeneralCase{1e15, "1E+15"},
                      GeneralCase{1e16, "1E+16"}, GeneralCase{123456789012345678.0, "1.23456789012346E+17"},
                      GeneralCase{9999999999999999.0, "1E+16"}, GeneralCase{1.5e300, "1.5E+300"},
                      GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00001, "1E-05"},
                      GeneralCase{0.000012345, "1.2345E-05"}, GeneralCase{5e-324, "4.94065645841247E-324"},
                      GeneralCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                      GeneralCase{std::numeric_limits<double>::infinity(), "Infinity"},
                      GeneralCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

struct ShortestCase {
    double value;
    std::string text;
};

void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.text; }

class ShortestDoubleTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestDoubleTest, WritesTheFewestDigitsThatReadBack) {
    EXPECT_EQ(InvariantNumberFormat::Shortest(GetParam().value), GetParam().text);
}

// 0.1 + 0.2 needs all 17 digits to read back, whereas 4.99 * 0.85 needs five. The switch to an
// exponent again falls at 1e15.
INSTANTIATE_TEST_SUITE_P(Values, ShortestDoubleTest,
                         ::testing::Values(ShortestCase{1.5, "1.5"}, ShortestCase{0.1 + 0.2, "0.30000000000000004"},
                                           ShortestCase{4.99 * 0.85, "4.2415"}, ShortestCase{7.0, "7"},
                                           ShortestCase{1e15, "1E+15"},
                                           ShortestCase{123456789012345.0, "123456789012345"},
                                           ShortestCase{0.00001, "1E-05"}, ShortestCase{-2.5e-7, "-2.5E-07"}));

struct ShortestFloatCase {
    float value;
    std::string text;
};

void PrintTo(const ShortestFloatCase& c, std::ostream* os) { *os << c.text; }

class ShortestFloatTest : public ::testing::TestWithParam<ShortestFloatCase> {};

// The argument must stay a float: widened to double, 0.1f would need many more digits than "0.1"
// to read back.
TEST_P(ShortestFloatTest, JudgesAFloatAsAFloat) {
    EXPECT_EQ(InvariantNumberFormat::Shortest(GetParam().value), GetParam().text);
}

// Floats switch to an exponent earlier than doubles: 1234567 is plain, 1e7 is not. The largest
// float takes eight digits.
INSTANTIATE_TEST_SUITE_P(Values, ShortestFloatTest,
                         ::testing::Values(ShortestFloatCase{1.5f, "1.5"}, ShortestFloatCase{0.1f, "0.1"},
                                           ShortestFloatCase{1234567.0f, "1234567"}, ShortestFloatCase{1e7f, "1E+07"},
                                           ShortestFloatCase{3.4028235e38f, "3.4028235E+38"}));

// Values just outside the range, 0 and 18, throw, while the upper limit of 17 is accepted.
TEST(InvariantNumberFormatTest, RefusesADigitCountOutsideOneToSeventeen) {
    EXPECT_THROW(InvariantNumberFormat::General(1.0, 0), std::out_of_range);
    EXPECT_THROW(InvariantNumberFormat::General(1.0, 18), std::out_of_range);
    EXPECT_EQ(InvariantNumberFormat::General(0.1 + 0.2, 17), "0.30000000000000004");
}

}  // namespace
