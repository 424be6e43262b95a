#include "Tools/Singleton/ConfigSingleton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Assets/Resources.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Tools::Singleton::ConfigSingleton;

class GameSettings final : public ConfigSingleton<GameSettings> {
    ZELVO_CLASS(GameSettings, ConfigSingleton<GameSettings>, "Game")

public:
    int _lives = 3;
    static void DescribeClass(Engine::ClassBuilder<GameSettings>& b) {
        b.Field("_lives", &GameSettings::_lives, Engine::Access::Private, Engine::kSerialized);
    }
};

class ConfigSingletonTest : public Testing::EngineTest {
protected:
    // The system's own text first, then the file it looked for.
    std::string Missing() const {
        return "[GameSettings] A required asset is missing in the Resources folder (looked for " +
               (resourcesFolder_ / "GameSettings.json").string() + ")";
    }
};

TEST_F(ConfigSingletonTest, MissingAssetIsReportedAtEveryAccessAndTriedAgain) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{{Engine::LogLevel::Error, Missing()},
                                                                       {Engine::LogLevel::Error, Missing()}}));
    WriteResource("GameSettings", R"({"_lives": 5})");
    auto settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_lives, 5);
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(ConfigSingletonTest, PresentAssetIsLoadedOnceUnderTheClassName) {
    WriteResource("GameSettings", R"({"_lives": 7})");
    auto first = GameSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "GameSettings");
    // With the store pointed elsewhere a second load would find nothing.
    Engine::Resources::SetFolder(root_ / "Empty");
    EXPECT_EQ(GameSettings::Instance(), first);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ConfigSingletonTest, DestroyedAssetIsLoadedAgain) {
    WriteResource("GameSettings", R"({"_lives": 7})");
    auto first = GameSettings::Instance();
    Engine::Object::DestroyNow(first);
    auto second = GameSettings::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->_lives, 7);
}

}  // namespace
