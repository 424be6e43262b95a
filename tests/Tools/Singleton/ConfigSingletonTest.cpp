/*
 * Tests a settings asset that loads on first access from a resource named after its class and is
 * then kept. Tests write JSON files into the resources folder and compare the returned object and
 * the log.
 */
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
    // The default of 3 differs from the 5 and 7 in the files, so a check on those values proves
    // that the file was read.
    int _lives = 3;
    static void DescribeClass(Engine::ClassBuilder<GameSettings>& b) {
        b.Field("_lives", &GameSettings::_lives, Engine::Access::Private, Engine::kSerialized);
    }
};

class ConfigSingletonTest : public Testing::EngineTest {
protected:
    // The system's own line, then the file it looked for.
    std::vector<Engine::CapturingLogSink::Line> Missing() const {
        // The lines one failed access logs, in order. The comparison covers level and text.
        return {
            {Engine::LogLevel::Error, "[GameSettings] A required asset is missing in the Resources folder"},
            {Engine::LogLevel::Info, "[GameSettings] Looked for " + (resourcesFolder_ / "GameSettings.json").string()}};
    }
};

// A failure is not remembered: each access looks again and logs its two lines, so a file that
// appears later is picked up without a restart.
TEST_F(ConfigSingletonTest, MissingAssetIsReportedAtEveryAccessAndTriedAgain) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    auto twice = Missing();
    for (const auto& line : Missing()) twice.push_back(line);
    EXPECT_EQ(LogLines(), twice);
    WriteResource("GameSettings", R"({"_lives": 5})");
    auto settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_lives, 5);
    // Still the four lines of the two failures; the successful load adds none.
    EXPECT_EQ(LogLines().size(), 4u);
}

TEST_F(ConfigSingletonTest, PresentAssetIsLoadedOnceUnderTheClassName) {
    WriteResource("GameSettings", R"({"_lives": 7})");
    auto first = GameSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "GameSettings");
    // With the store pointed elsewhere a second load would find nothing.
    Engine::Resources::SetFolder(root_ / "Empty");
    // The same object and an empty log show that the second access did not go to the folder.
    EXPECT_EQ(GameSettings::Instance(), first);
    EXPECT_TRUE(LogLines().empty());
}

// A destroyed asset does not count as loaded, so the next access reads the file again and returns
// a different object with the stored value.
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
