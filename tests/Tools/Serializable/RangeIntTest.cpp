/*
 * Tests a pair of int bounds whose random draw includes max, down to the limits of the type, and
 * its loading from JSON. A scripted source shows which bounds are requested, and seeded runs show
 * which values really come out.
 */
#include "Tools/Serializable/RangeInt.h"

#include <cstdint>
#include <limits>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Reflection/Fields.h"
#include "tests/Support/ScriptedRandomSource.h"

namespace {

using Zelvo::Tools::Serializable::RangeInt;
using Bounds = std::vector<std::pair<std::int64_t, std::int64_t>>;

class RangeIntTest : public ::testing::Test {
protected:
    // Takes the scripted source out again, as it would otherwise serve later tests too.
    void TearDown() override { Engine::Random::SetSource(nullptr); }
};

TEST_F(RangeIntTest, DrawsUpToAndIncludingMax) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({4});
    EXPECT_EQ(RangeInt(2, 4).GetRandom(), 4);
    // The source takes an upper bound that is itself excluded, so max 4 is requested as 5.
    EXPECT_EQ(random->wideIntBounds, (Bounds{{2, 5}}));
}

TEST_F(RangeIntTest, EngineGeneratorGivesEveryValueFromMinToMaxAndNothingElse) {
    Engine::Random::InitState(42);
    const RangeInt range(2, 4);
    std::set<int> seen;
    // The set drops duplicates, so after 500 draws a missing value or a stray one both fail the
    // comparison.
    for (int i = 0; i < 500; ++i) seen.insert(range.GetRandom());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

// The bound past `max` is drawn in 64 bits, so it exists at the top of the int range too.
TEST_F(RangeIntTest, MaxAtTheTopOfTheIntRangeCanComeWithoutOverflow) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({7});
    constexpr int kTop = std::numeric_limits<int>::max();
    EXPECT_EQ(RangeInt(0, kTop).GetRandom(), 7);
    // The bound is 2147483648, which no int can hold, so max must be widened before 1 is added.
    EXPECT_EQ(random->wideIntBounds, (Bounds{{0, std::int64_t{kTop} + 1}}));
}

TEST_F(RangeIntTest, EngineGeneratorGivesBothValuesAtTheTopOfTheIntRange) {
    Engine::Random::InitState(5);
    constexpr int kTop = std::numeric_limits<int>::max();
    const RangeInt range(kTop - 1, kTop);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(range.GetRandom());
    EXPECT_EQ(seen, (std::set<int>{kTop - 1, kTop}));
}

TEST_F(RangeIntTest, EngineGeneratorCoversTheWholeIntRangeWithoutOverflow) {
    auto random = Testing::ScriptedRandomSource::Install();
    // Each draw uses two of the queued numbers. The full range has 2^32 values, one more than an
    // unsigned 32-bit count can express.
    random->QueueBits({0, 0, 0xFFFFFFFF, 0xFFFFFFFF});
    constexpr int kBottom = std::numeric_limits<int>::min();
    constexpr int kTop = std::numeric_limits<int>::max();
    const RangeInt range(kBottom, kTop);
    EXPECT_EQ(range.GetRandom(), kBottom);
    EXPECT_EQ(range.GetRandom(), kTop);
}

TEST_F(RangeIntTest, LengthIsMaxMinusMinEvenWhenNegative) {
    EXPECT_EQ(RangeInt(2, 4).Length(), 2);
    EXPECT_EQ(RangeInt(5, 2).Length(), -3);
    // The true difference is 2147483648, which wraps round to the smallest int.
    EXPECT_EQ(RangeInt(-1, std::numeric_limits<int>::max()).Length(), std::numeric_limits<int>::min());
    EXPECT_EQ(RangeInt().Min(), 0);
    EXPECT_EQ(RangeInt().Max(), 0);
}

TEST_F(RangeIntTest, LoadsMinAndMaxFromData) {
    RangeInt range;
    LoadValue(range, nlohmann::json::parse(R"({"min": 2, "max": 4})"));
    EXPECT_EQ(range.Min(), 2);
    EXPECT_EQ(range.Max(), 4);
    // A key that is absent leaves its bound as it was, so min keeps the 2 from the first load.
    LoadValue(range, nlohmann::json::parse(R"({"max": 9})"));
    EXPECT_EQ(range.Min(), 2);
    EXPECT_EQ(range.Max(), 9);
}

TEST_F(RangeIntTest, DataOfTheWrongKindIsRefusedAndChangesNothing) {
    RangeInt range(1, 3);
    // In the second text min is valid and only max is wrong, yet min stays 1. Nothing may be
    // stored until every member has been read.
    for (const char* data : {R"([1, 2])", R"({"min": 0, "max": 2.5})", R"({"min": "0"})"}) {
        EXPECT_THROW(LoadValue(range, nlohmann::json::parse(data)), Engine::FieldLoadError) << data;
        EXPECT_EQ(range.Min(), 1);
        EXPECT_EQ(range.Max(), 3);
    }
}

}  // namespace
