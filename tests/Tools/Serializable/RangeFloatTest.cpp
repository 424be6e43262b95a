/*
 * Tests a pair of float bounds that yields random values including both ends and loads from JSON
 * as part of an asset. Most draws come from a scripted source, which fixes the numbers and records
 * the bounds it was asked for. Others use the seeded engine generator. The edge cases concentrate
 * on bounds where plain float arithmetic would overflow or lose the smaller number.
 */
#include "Tools/Serializable/RangeFloat.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScriptedRandomSource.h"

namespace {

using Zelvo::Tools::Serializable::RangeFloat;

class RangeFloatTest : public Testing::EngineTest {
protected:
    // The random source is global, so a scripted one has to be taken out before the next test
    // draws.
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(RangeFloatTest, DrawsBetweenMinAndMaxInclusive) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueFloats({1.25f});
    EXPECT_EQ(RangeFloat(0.5f, 2.0f).GetRandom(), 1.25f);
    // Exactly one request was made, with the bounds passed on unchanged.
    EXPECT_EQ(random->floatBounds, (std::vector<std::pair<float, float>>{{0.5f, 2.0f}}));
}

TEST_F(RangeFloatTest, EqualBoundsGiveThatValue) {
    Engine::Random::InitState(3);
    const RangeFloat range(1.5f, 1.5f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(range.GetRandom(), 1.5f);
}

TEST_F(RangeFloatTest, LengthIsMaxMinusMin) {
    // The bounds are not put in order: 2 - 5 gives -3.
    EXPECT_FLOAT_EQ(RangeFloat(5, 2).Length(), -3);
    EXPECT_FLOAT_EQ(RangeFloat(0.5f, 2).Length(), 1.5f);
}

// A range stored inside a data asset reads from the asset's file like any other field.
class Spawner : public Engine::DataAsset {
    ZELVO_CLASS(Spawner, Engine::DataAsset, "")

public:
    RangeFloat _delay;
    static void DescribeClass(Engine::ClassBuilder<Spawner>& b) {
        // Registered as private for the field system, although the C++ member is public so that
        // the tests can read it.
        b.Field("_delay", &Spawner::_delay, Engine::Access::Private, Engine::kSerialized);
    }
};

TEST_F(RangeFloatTest, LoadsAsAFieldOfAnAsset) {
    WriteResource("Spawner", R"({"_delay": {"min": 0.5, "max": 3}})");
    auto spawner = Engine::Resources::Load<Spawner>("Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->_delay.Min(), 0.5f);
    EXPECT_EQ(spawner->_delay.Max(), 3.0f);
    EXPECT_TRUE(LogTexts().empty());
}

// One bad member rejects the whole range: max is a valid 3 in the file but stays 0. The asset
// itself still loads, and the single log line names the field.
TEST_F(RangeFloatTest, WrongKindInAnAssetIsLoggedAndTheFieldKeepsItsDefault) {
    WriteResource("Spawner", R"({"_delay": {"min": "soon", "max": 3}})");
    auto spawner = Engine::Resources::Load<Spawner>("Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->_delay.Min(), 0.0f);
    EXPECT_EQ(spawner->_delay.Max(), 0.0f);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogTexts()[0].find("_delay"), std::string::npos);
}

struct FloatBounds {
    const char* name;
    float min;
    float max;
};

class RangeFloatEdgeTest : public RangeFloatTest, public ::testing::WithParamInterface<FloatBounds> {};

// Raw draws at both ends and around the middle go through the engine's own float form.
TEST_P(RangeFloatEdgeTest, EveryDrawIsFiniteAndInsideBothBoundsWhichCanCome) {
    const auto [name, min, max] = GetParam();
    const std::vector<std::uint32_t> draws{0x00000000, 0x000000FF, 0x00000100, 0x7FFFFF00, 0x80000000,
                                           0xFFFFFD00, 0xFFFFFE00, 0xFFFFFEFF, 0xFFFFFF00, 0xFFFFFFFF};
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueBits(draws);
    const RangeFloat range(min, max);
    std::vector<float> values;
    // Collects one value per queued number first, so that the checks below can report a failure by
    // its index.
    for (std::size_t i = 0; i < draws.size(); ++i) values.push_back(range.GetRandom());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(std::isfinite(values[i])) << i;
        EXPECT_GE(values[i], min) << i;
        EXPECT_LE(values[i], max) << i;
    }
    // The lowest draw has to give min itself and the highest max itself, not merely something
    // close.
    EXPECT_EQ(values.front(), min);
    EXPECT_EQ(values.back(), max);
}

// For the first pair max - min would be 6e38, beyond the largest float of about 3.4e38, and so
// infinite. For the third, -1e30 + (max - min) comes to 0 and misses 1e-30.
INSTANTIATE_TEST_SUITE_P(Bounds, RangeFloatEdgeTest,
                         ::testing::Values(FloatBounds{"NearlyTheWholeFloatRange", -3e38f, 3e38f},
                                           FloatBounds{"RoundingPastTheTop", -7.95331144f, 0.668970108f},
                                           FloatBounds{"FarApartMagnitudes", -1e30f, 1e-30f},
                                           FloatBounds{"Unit", 0.0f, 1.0f}),
                         Testing::CaseName());

TEST_F(RangeFloatTest, EngineGeneratorStaysFiniteOverNearlyTheWholeFloatRange) {
    Engine::Random::InitState(11);
    const RangeFloat range(-3e38f, 3e38f);
    int below = 0;
    int above = 0;
    for (int i = 0; i < 1000; ++i) {
        const float value = range.GetRandom();
        ASSERT_TRUE(std::isfinite(value)) << i;
        ASSERT_GE(value, -3e38f);
        ASSERT_LE(value, 3e38f);
        (value < 0 ? below : above)++;
    }
    // Values on both sides of zero show that the draws are not stuck in one half of the range.
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

}  // namespace
