/*
 * Checks that ProjectConfig loads its fields from a JSON resource, reports a missing one, and has
 * a Prebuild without side effects. The tests write the resource first, then call Instance() and
 * compare fields, log output and files.
 */
#include "BuildConfig/ProjectConfig.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/Assets/Resources.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::BuildConfig::ProjectConfig;

using ProjectConfigTest = Testing::EngineTest;

TEST_F(ProjectConfigTest, LoadsEveryFieldFromTheAsset) {
    // Each text field has its own value, so two fields swapped in the loader would show up.
    WriteResource("ProjectConfig", R"({
        "companyName": "Studio", "productName": "Game", "applicationIdentifier": "com.studio.game",
        "appleId": "123", "privacyPolicyUrl": "https://p", "userTermsUrl": "https://t",
        "googleStoreUrl": "https://g", "appleStoreUrl": "https://a", "isFirebaseActive": true})");
    auto config = ProjectConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->companyName, "Studio");
    EXPECT_EQ(config->productName, "Game");
    EXPECT_EQ(config->applicationIdentifier, "com.studio.game");
    EXPECT_EQ(config->appleId, "123");
    EXPECT_EQ(config->privacyPolicyUrl, "https://p");
    EXPECT_EQ(config->userTermsUrl, "https://t");
    EXPECT_EQ(config->googleStoreUrl, "https://g");
    EXPECT_EQ(config->appleStoreUrl, "https://a");
    EXPECT_TRUE(config->isFirebaseActive);
    EXPECT_TRUE(LogLines().empty());
}

// A missing asset gives a null pointer and exactly two log lines in this order, the second naming
// the full path that was tried.
TEST_F(ProjectConfigTest, MissingAssetIsReportedUnderItsClassName) {
    EXPECT_EQ(ProjectConfig::Instance(), nullptr);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "[ProjectConfig] A required asset is missing in the Resources folder",
                              "[ProjectConfig] Looked for " + (resourcesFolder_ / "ProjectConfig.json").string()}));
}

TEST_F(ProjectConfigTest, PrebuildOfTheLoadedAssetChangesNoFieldAndWritesNoFile) {
    const std::string asset = R"({"companyName": "Studio", "productName": "Game", "isFirebaseActive": true})";
    WriteResource("ProjectConfig", asset);
    auto config = ProjectConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Called through the interface, the way a caller that knows only IBuildConfig would reach it.
    Zelvo::BuildConfig::IBuildConfig& buildConfig = *config;
    buildConfig.Prebuild();
    EXPECT_EQ(config->companyName, "Studio");
    EXPECT_EQ(config->productName, "Game");
    // A key absent from the JSON leaves its field empty, and Prebuild must not fill it in.
    EXPECT_TRUE(config->applicationIdentifier.empty());
    EXPECT_TRUE(config->isFirebaseActive);
    // Instance() must hand back the same object, so Prebuild does not cause a reload.
    EXPECT_EQ(ProjectConfig::Instance(), config);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder_));
    std::ifstream file(resourcesFolder_ / "ProjectConfig.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), asset);
    // The empty braces become the end iterator, so this counts the folder's entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(resourcesFolder_), {}), 1);
    EXPECT_TRUE(LogLines().empty());
}

// Runs against the shipped sample instead of a resource written by the test; an empty log is part
// of passing.
TEST_F(ProjectConfigTest, SampleAssetLoadsCleanly) {
    Engine::Resources::SetFolder(std::filesystem::path(ZELVO_SAMPLES_DIR) / "Resources");
    auto config = ProjectConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->productName.empty());
    EXPECT_FALSE(config->applicationIdentifier.empty());
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
