/*
 * Checks that the Facebook.Editor module can be called by name once EditorAssembly::Install has
 * run, and that its manifest step turns the settings file into a manifest. The fixture writes the
 * settings below the test's data folder and calls the step through Engine::Modules. Install
 * therefore has to come before Generate.
 */
#include "Platform/Facebook/EditorAssembly.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Modules.h"
#include "Platform/Facebook/ManifestMod.h"
#include "tests/Support/EngineTest.h"

namespace {

class EditorAssemblyTest : public Testing::EngineTest {
protected:
    void WriteSettings(const std::string& text) const {
        const auto file = dataFolder_ / "FacebookSDK/SDK/Resources/FacebookSettings.asset";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static void Generate() {
        Engine::Modules::Invoke("Facebook.Editor", "Facebook.Editor.ManifestMod", "GenerateManifest");
    }
};

TEST_F(EditorAssemblyTest, AbsentUntilInstalled) {
    // Holds only if no earlier test leaves the module installed.
    EXPECT_FALSE(Engine::Modules::IsLoaded(Facebook::EditorAssembly::kName));
    EXPECT_THROW(Generate(), Engine::ModuleLookupError);
    Facebook::EditorAssembly::Install();
    // Installing twice must be harmless.
    Facebook::EditorAssembly::Install();
    EXPECT_TRUE(Engine::Modules::IsLoaded(Facebook::EditorAssembly::kName));
}

TEST_F(EditorAssemblyTest, ManifestStepWritesTheFirstAppId) {
    Facebook::EditorAssembly::Install();
    WriteSettings("settings:\n  appIds:\n  - 4815\n  - 1623\n  appLabels:\n  - Game\n");
    Generate();
    std::ifstream manifest(Facebook::ManifestMod::ManifestPath());
    std::ostringstream text;
    text << manifest.rdbuf();
    // The first id, 4815, is written with the prefix "fb"; the second, 1623, is not looked for.
    EXPECT_NE(text.str().find("android:name=\"com.facebook.sdk.ApplicationId\" android:value=\"fb4815\""),
              std::string::npos)
        << text.str();
}

TEST_F(EditorAssemblyTest, ManifestStepFailsWithoutUsableSettings) {
    Facebook::EditorAssembly::Install();
    // No settings file exists yet; the next attempt has one, but without appIds. Neither may leave
    // a manifest behind.
    EXPECT_THROW(Generate(), std::runtime_error);
    WriteSettings("  appLabels:\n  - Game\n");
    EXPECT_THROW(Generate(), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(Facebook::ManifestMod::ManifestPath()));
}

}  // namespace
