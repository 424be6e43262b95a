#include "Tools/Serializable/RangeFloat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScriptedRandomSource.h"

namespace {

using Zelvo::Tools::Serializable::RangeFloat;

class RangeFloatTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(RangeFloatTest, DrawsBetweenMinAndMaxInclusive) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueFloats({1.25f});
    EXPECT_EQ(RangeFloat(0.5f, 2.0f).GetRandom(), 1.25f);
    EXPECT_EQ(random->floatBounds, (std::vector<std::pair<float, float>>{{0.5f, 2.0f}}));
}

TEST_F(RangeFloatTest, EqualBoundsGiveThatValue) {
    Engine::Random::InitState(3);
    const RangeFloat range(1.5f, 1.5f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(range.GetRandom(), 1.5f);
}

TEST_F(RangeFloatTest, LengthIsMaxMinusMin) {
    EXPECT_FLOAT_EQ(RangeFloat(5, 2).Length(), -3);
    EXPECT_FLOAT_EQ(RangeFloat(0.5f, 2).Length(), 1.5f);
}

// A range stored inside a data asset reads from the asset's file like any other field.
class Spawner : public Engine::DataAsset {
    ZELVO_CLASS(Spawner, Engine::DataAsset, "")

public:
    RangeFloat _delay;
    static void DescribeClass(Engine::ClassBuilder<Spawner>& b) {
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

TEST_F(RangeFloatTest, WrongKindInAnAssetIsLoggedAndTheFieldKeepsItsDefault) {
    WriteResource("Spawner", R"({"_delay": {"min": "soon", "max": 3}})");
    auto spawner = Engine::Resources::Load<Spawner>("Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->_delay.Min(), 0.0f);
    EXPECT_EQ(spawner->_delay.Max(), 0.0f);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogTexts()[0].find("_delay"), std::string::npos);
}

}  // namespace
