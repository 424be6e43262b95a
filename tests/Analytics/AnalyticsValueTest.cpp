/*
 * A table of cases checks which kind a value takes from the C++ type it is built from, and what
 * text it gives. Separate checks cover null text and the types that must not convert at all. Kind
 * and text are compared together because neither is enough alone: 0.1f and 0.1 both read "0.1",
 * and an empty text and an absent value both read "".
 */
#include "Analytics/AnalyticsValue.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"

namespace {

using Zelvo::Analytics::AnalyticsEnumValue;
using Zelvo::Analytics::AnalyticsObject;
using Zelvo::Analytics::AnalyticsValue;
using Kind = Zelvo::Analytics::AnalyticsValueKind;

// The smallest possible object, used to show that an object's text comes from its own override.
class Quest final : public AnalyticsObject {
public:
    std::string ToText() const override { return "Quest(7)"; }
};

struct ValueCase {
    const char* name;
    AnalyticsValue value;
    Kind kind;
    std::string text;
};

class AnalyticsValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AnalyticsValueTest, KeepsItsKindAndHasItsTextForm) {
    EXPECT_EQ(GetParam().value.Kind(), GetParam().kind);
    EXPECT_EQ(GetParam().value.ToText(), GetParam().text);
}

// The table holds the boundaries between kinds: 5LL must land in Int64 even where std::int64_t is
// a different type from long long, a decimal keeps its trailing zeros, and a null object pointer
// or an empty optional becomes Absent instead of an Object or Text with nothing in it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnalyticsValueTest,
    ::testing::Values(ValueCase{"Int32", AnalyticsValue(-7), Kind::Int32, "-7"},
                      ValueCase{"Int64", AnalyticsValue(std::int64_t{9000000000}), Kind::Int64, "9000000000"},
                      ValueCase{"LongLong", AnalyticsValue(5LL), Kind::Int64, "5"},
                      ValueCase{"Float", AnalyticsValue(0.1f), Kind::Float, "0.1"},
                      ValueCase{"Double", AnalyticsValue(0.1), Kind::Double, "0.1"},
                      ValueCase{"True", AnalyticsValue(true), Kind::Bool, "True"},
                      ValueCase{"False", AnalyticsValue(false), Kind::Bool, "False"},
                      ValueCase{"Enum", AnalyticsValue(AnalyticsEnumValue{1, "Store"}), Kind::Enum, "Store"},
                      ValueCase{"Decimal", AnalyticsValue(Store::Decimal::Parse("10.00")), Kind::Decimal, "10.00"},
                      ValueCase{"Text", AnalyticsValue("level 5"), Kind::Text, "level 5"},
                      ValueCase{"EmptyText", AnalyticsValue(std::string()), Kind::Text, ""},
                      ValueCase{"Object", AnalyticsValue(std::make_shared<const Quest>()), Kind::Object, "Quest(7)"},
                      ValueCase{"NullObject", AnalyticsValue(std::shared_ptr<const AnalyticsObject>()), Kind::Absent,
                                ""},
                      ValueCase{"Absent", AnalyticsValue(), Kind::Absent, ""},
                      ValueCase{"EmptyOptional", AnalyticsValue(std::optional<std::string>()), Kind::Absent, ""},
                      ValueCase{"FilledOptional", AnalyticsValue(std::optional<std::string>("x")), Kind::Text, "x"}),
    Testing::CaseName());

// A text that may be none, as platform calls hand it out: none is an absent value, not an error.
TEST(AnalyticsValueTextTest, ANullTextIsAnAbsentValue) {
    const char* none = nullptr;
    const AnalyticsValue value(none);
    EXPECT_TRUE(value.IsAbsent());
    EXPECT_EQ(value, AnalyticsValue());
    EXPECT_EQ(value.ToText(), "");
}

// Integers of other widths or signedness would change kind silently, and pointers would turn into
// booleans; neither converts.
static_assert(!std::is_constructible_v<AnalyticsValue, unsigned>);
// A short would normally promote to int, so this holds only while the constructors rule it out
// explicitly.
static_assert(!std::is_constructible_v<AnalyticsValue, short>);
static_assert(!std::is_constructible_v<AnalyticsValue, std::uint64_t>);
// Pointers to char are the exception, since they are taken as text.
static_assert(!std::is_constructible_v<AnalyticsValue, const int*>);

}  // namespace
