/*
 * Checks a truncation whose limit counts UTF-16 units although the text is held as UTF-8 bytes.
 * The table runs plain, multi-byte and malformed text through it, and the separate tests cover a
 * negative limit and the overload for optional strings. A character is kept whole or dropped, so
 * the result can be shorter than the limit.
 */
#include "Tools/Utils/StringUtils.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"

namespace {

using Zelvo::Tools::Utils::StringUtils;

struct TruncateCase {
    const char* name;
    std::string value;
    int maxLength;
    std::string expected;
};
// Lets GoogleTest print the case by its name, since some of the values are not valid UTF-8.
void PrintTo(const TruncateCase& c, std::ostream* os) { *os << c.name; }

class TruncateTest : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(TruncateTest, KeepsTheFirstUnits) {
    const TruncateCase& c = GetParam();
    // For "a😀b", which has 1 + 2 + 1 = 4 units, a limit of 3 keeps "a😀", while a limit of 2 falls
    // inside the pair and leaves "a". A byte that starts no complete character counts as one unit
    // and is copied as it is.
    EXPECT_EQ(StringUtils::Truncate(c.value, c.maxLength), c.expected);
}

// "😀" needs two 16-bit units; "é" and "語" one each.
INSTANTIATE_TEST_SUITE_P(
    Texts, TruncateTest,
    ::testing::Values(TruncateCase{"Longer", "abcdef", 3, "abc"}, TruncateCase{"ExactLength", "abc", 3, "abc"},
                      TruncateCase{"Shorter", "abc", 10, "abc"}, TruncateCase{"ToZero", "abc", 0, ""},
                      TruncateCase{"Empty", "", 2, ""}, TruncateCase{"EmptyWithNegativeLength", "", -1, ""},
                      TruncateCase{"TwoByteCharacterIsOneUnit", "h\xC3\xA9llo", 2, "h\xC3\xA9"},
                      TruncateCase{"ThreeByteCharacterIsOneUnit", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 2,
                                   "\xE6\x97\xA5\xE6\x9C\xAC"},
                      TruncateCase{"PairCountsTwoUnits",
                                   "a\xF0\x9F\x98\x80"
                                   "b",
                                   3, "a\xF0\x9F\x98\x80"},
                      TruncateCase{"CutInsidePairEndsBeforeIt",
                                   "a\xF0\x9F\x98\x80"
                                   "b",
                                   2, "a"},
                      TruncateCase{"CutInsideOnlyPair", "\xF0\x9F\x98\x80", 1, ""},
                      TruncateCase{"PairFitsWhole",
                                   "a\xF0\x9F\x98\x80"
                                   "b",
                                   4,
                                   "a\xF0\x9F\x98\x80"
                                   "b"},
                      TruncateCase{"MalformedByteIsOneUnit",
                                   "\xFF"
                                   "abc",
                                   2,
                                   "\xFF"
                                   "a"},
                      TruncateCase{"CutLeadWithoutContinuation",
                                   "\xE6"
                                   "ab",
                                   2,
                                   "\xE6"
                                   "a"}),
    Testing::CaseName());

TEST(StringUtilsTest, NegativeLengthOnTextThrowsOutOfRange) {
    // The limit is refused only when there is text to cut: the table's empty string with -1 comes
    // back empty.
    EXPECT_THROW(StringUtils::Truncate("abc", -1), std::out_of_range);
}

TEST(StringUtilsTest, NoneStaysNone) {
    EXPECT_EQ(StringUtils::Truncate(std::optional<std::string>(), 3), std::nullopt);
    // A missing string is returned before the limit is looked at, so -1 does not throw here.
    EXPECT_EQ(StringUtils::Truncate(std::optional<std::string>(), -1), std::nullopt);
    EXPECT_EQ(StringUtils::Truncate(std::optional<std::string>("abcdef"), 3), std::optional<std::string>("abc"));
}

}  // namespace
