#include "Tools/Serializable/RangeInt.h"

#include <limits>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Reflection/Fields.h"
#include "tests/Support/ScriptedRandomSource.h"

namespace {

using Zelvo::Tools::Serializable::RangeInt;
using Bounds = std::vector<std::pair<int, int>>;

class RangeIntTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Random::SetSource(nullptr); }
};

TEST_F(RangeIntTest, DrawsUpToAndIncludingMax) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({4});
    EXPECT_EQ(RangeInt(2, 4).GetRandom(), 4);
    EXPECT_EQ(random->intBounds, (Bounds{{2, 5}}));
}

TEST_F(RangeIntTest, EngineGeneratorGivesEveryValueFromMinToMaxAndNothingElse) {
    Engine::Random::InitState(42);
    const RangeInt range(2, 4);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(range.GetRandom());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(RangeIntTest, MaxAtTheTopOfTheIntRangeDoesNotOverflow) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({7});
    constexpr int kTop = std::numeric_limits<int>::max();
    EXPECT_EQ(RangeInt(0, kTop).GetRandom(), 7);
    EXPECT_EQ(random->intBounds, (Bounds{{0, kTop}}));
}

TEST_F(RangeIntTest, LengthIsMaxMinusMinEvenWhenNegative) {
    EXPECT_EQ(RangeInt(2, 4).Length(), 2);
    EXPECT_EQ(RangeInt(5, 2).Length(), -3);
    EXPECT_EQ(RangeInt(-1, std::numeric_limits<int>::max()).Length(), std::numeric_limits<int>::min());
    EXPECT_EQ(RangeInt().Min(), 0);
    EXPECT_EQ(RangeInt().Max(), 0);
}

TEST_F(RangeIntTest, LoadsMinAndMaxFromData) {
    RangeInt range;
    LoadValue(range, nlohmann::json::parse(R"({"min": 2, "max": 4})"));
    EXPECT_EQ(range.Min(), 2);
    EXPECT_EQ(range.Max(), 4);
    LoadValue(range, nlohmann::json::parse(R"({"max": 9})"));
    EXPECT_EQ(range.Min(), 2);
    EXPECT_EQ(range.Max(), 9);
}

TEST_F(RangeIntTest, DataOfTheWrongKindIsRefusedAndChangesNothing) {
    RangeInt range(1, 3);
    for (const char* data : {R"([1, 2])", R"({"min": 0, "max": 2.5})", R"({"min": "0"})"}) {
        EXPECT_THROW(LoadValue(range, nlohmann::json::parse(data)), Engine::FieldLoadError) << data;
        EXPECT_EQ(range.Min(), 1);
        EXPECT_EQ(range.Max(), 3);
    }
}

}  // namespace
