#include "BuildConfig/FacebookConfig.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Modules.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Facebook/EditorAssembly.h"
#include "Platform/Facebook/ManifestMod.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Zelvo::BuildConfig::FacebookConfig;

constexpr const char* kModule = "Facebook.Editor";
constexpr const char* kClass = "Facebook.Editor.ManifestMod";
constexpr const char* kMethod = "GenerateManifest";
constexpr const char* kNotSupported = "FacebookSettings format is not supported";
constexpr const char* kManifestFailed = "Exception while generating androidManifest.xml";

class FacebookConfigTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settingsPath_ = dataFolder_ / "FacebookSDK/SDK/Resources/FacebookSettings.asset";
        config_ = std::make_shared<FacebookConfig>();
        config_->appId = "222";
        config_->appName = "New";
    }

    void WriteSettings(const std::string& text) const {
        fs::create_directories(settingsPath_.parent_path());
        std::ofstream(settingsPath_, std::ios::binary) << text;
    }

    std::string ReadSettings() const {
        std::ifstream in(settingsPath_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Stands in for the SDK's manifest step and records what the settings file held when it ran.
    void RegisterRecordingManifestStep() {
        Engine::Modules::Register(kModule, kClass, kMethod, [this] {
            ++manifestCalls_;
            settingsSeenByManifest_ = ReadSettings();
        });
    }

    std::size_t FilesInSettingsFolder() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(settingsPath_.parent_path())) ++count;
        return count;
    }

    fs::path settingsPath_;
    std::shared_ptr<FacebookConfig> config_;
    int manifestCalls_ = 0;
    std::string settingsSeenByManifest_;
};

// The message of the error nested inside `error`, or "" when there is none.
std::string NestedMessage(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return "";
}

const std::string kSettings =
    "settings:\n"
    "  title: Last Stand\n"
    "  appIds:\n"
    "  - 111\n"
    "  appLabels:\n"
    "  - Old\n"
    "  retries: 3\n";

TEST_F(FacebookConfigTest, ReplacesTheItemAfterEachMarkerThenGeneratesTheManifest) {
    WriteSettings(kSettings);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    const std::string expected =
        "settings:\n"
        "  title: Last Stand\n"
        "  appIds:\n"
        "  - 222\n"
        "  appLabels:\n"
        "  - New\n"
        "  retries: 3\n";
    EXPECT_EQ(ReadSettings(), expected);
    EXPECT_EQ(manifestCalls_, 1);
    EXPECT_EQ(settingsSeenByManifest_, expected);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);  // no temporary file left behind
}

TEST_F(FacebookConfigTest, OnlyTheFirstItemOfAListIsReplaced) {
    WriteSettings("  appIds:\n  - 111\n  - 333\n  appLabels:\n  - Old\n  - Older\n");
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), "  appIds:\n  - 222\n  - 333\n  appLabels:\n  - New\n  - Older\n");
}

TEST_F(FacebookConfigTest, EveryOccurrenceIsHandledAndALineAfterAMarkerIsComparedToo) {
    WriteSettings("  appIds:\n  appIds:\n  - 1\n  appLabels:\n  - a\n  appLabels:\n  - b\n");
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), "  appIds:\n  - 222\n  - 222\n  appLabels:\n  - New\n  appLabels:\n  - New\n");
}

struct LineBreakCase {
    const char* name;
    std::string original;
    std::string written;
};
void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreakTest : public FacebookConfigTest, public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(LineBreakTest, LinesAreWrittenBackEachEndedByANewline) {
    WriteSettings(GetParam().original);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LineBreakTest,
    ::testing::Values(LineBreakCase{"CarriageReturnNewline",
                                    "a\r\n  appIds:\r\n  - 1\r\n  appLabels:\r\n  - x\r\nz\r\n",
                                    "a\n  appIds:\n  - 222\n  appLabels:\n  - New\nz\n"},
                      LineBreakCase{"CarriageReturnOnly", "  appIds:\r  - 1\r  appLabels:\r  - x",
                                    "  appIds:\n  - 222\n  appLabels:\n  - New\n"},
                      LineBreakCase{"NoBreakAtTheEnd", "  appIds:\n  - 1\n  appLabels:\n  - x\nlast",
                                    "  appIds:\n  - 222\n  appLabels:\n  - New\nlast\n"},
                      LineBreakCase{"EmptyLinesKept", "\n  appIds:\n  - 1\n\n  appLabels:\n  - x\n\n",
                                    "\n  appIds:\n  - 222\n\n  appLabels:\n  - New\n\n"},
                      LineBreakCase{"ByteOrderMarkDropped",
                                    "\xEF\xBB\xBFsettings:\n  appIds:\n  - 1\n  appLabels:\n  - x\n",
                                    "settings:\n  appIds:\n  - 222\n  appLabels:\n  - New\n"}),
    Testing::CaseName());

struct UnsupportedCase {
    const char* name;
    std::string settings;
};
void PrintTo(const UnsupportedCase& c, std::ostream* os) { *os << c.name; }

class UnsupportedFormatTest : public FacebookConfigTest, public ::testing::WithParamInterface<UnsupportedCase> {};

TEST_P(UnsupportedFormatTest, FailsAndLeavesTheFileUntouched) {
    WriteSettings(GetParam().settings);
    RegisterRecordingManifestStep();
    try {
        config_->Prebuild();
        FAIL() << "Prebuild succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kNotSupported);
    }
    EXPECT_EQ(ReadSettings(), GetParam().settings);
    EXPECT_EQ(manifestCalls_, 0);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnsupportedFormatTest,
    ::testing::Values(UnsupportedCase{"OtherIndentation", "   appIds:\n  - 1\n   appLabels:\n  - x\n"},
                      UnsupportedCase{"TrailingSpaces", "  appIds: \n  - 1\n  appLabels:  \n  - x\n"},
                      UnsupportedCase{"OtherCase", "  AppIds:\n  - 1\n  appLabels:\n  - x\n"},
                      UnsupportedCase{"NoLabels", "  appIds:\n  - 1\n"},
                      UnsupportedCase{"NoIds", "  appLabels:\n  - x\n"}, UnsupportedCase{"Empty", ""}),
    Testing::CaseName());

TEST_F(FacebookConfigTest, MarkerOnTheLastLineFailsBeforeAnythingIsWritten) {
    const std::string settings = "  appLabels:\n  - x\n  appIds:";
    WriteSettings(settings);
    RegisterRecordingManifestStep();
    EXPECT_THROW(config_->Prebuild(), std::out_of_range);
    EXPECT_EQ(ReadSettings(), settings);
    EXPECT_EQ(manifestCalls_, 0);
}

TEST_F(FacebookConfigTest, MissingSettingsFileFailsWithTheReadError) {
    RegisterRecordingManifestStep();
    EXPECT_THROW(config_->Prebuild(), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(settingsPath_.parent_path()));
    EXPECT_EQ(manifestCalls_, 0);
}

TEST_F(FacebookConfigTest, FileModeIsKept) {
    WriteSettings(kSettings);
    fs::permissions(settingsPath_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(fs::status(settingsPath_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

struct ManifestFailureCase {
    const char* name;
    void (*prepare)();
    std::string cause;
};
void PrintTo(const ManifestFailureCase& c, std::ostream* os) { *os << c.name; }

class ManifestFailureTest : public FacebookConfigTest, public ::testing::WithParamInterface<ManifestFailureCase> {};

TEST_P(ManifestFailureTest, FailsWithTheCauseInsideAndTheFileStaysRewritten) {
    WriteSettings(kSettings);
    GetParam().prepare();
    try {
        config_->Prebuild();
        FAIL() << "Prebuild succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kManifestFailed);
        EXPECT_EQ(NestedMessage(error), GetParam().cause);
    }
    EXPECT_NE(ReadSettings().find("  appIds:\n  - 222\n  appLabels:\n  - New\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ManifestFailureTest,
    ::testing::Values(
        ManifestFailureCase{"ModuleAbsent", [] {}, "Could not load module 'Facebook.Editor'"},
        ManifestFailureCase{"ClassAbsent",
                            [] { Engine::Modules::Register(kModule, "Facebook.Editor.Other", kMethod, [] {}); },
                            "Could not find class 'Facebook.Editor.ManifestMod' in module "
                            "'Facebook.Editor'"},
        ManifestFailureCase{"MethodAbsent", [] { Engine::Modules::Register(kModule, kClass, "Other", [] {}); },
                            "Could not find static method 'GenerateManifest' of class "
                            "'Facebook.Editor.ManifestMod'"},
        ManifestFailureCase{
            "MethodFails",
            [] { Engine::Modules::Register(kModule, kClass, kMethod, [] { throw std::runtime_error("disk full"); }); },
            "disk full"}),
    Testing::CaseName());

TEST_F(FacebookConfigTest, WithTheSdkInstalledTheManifestCarriesTheNewId) {
    WriteResource("FacebookConfig", R"({"appId": "987", "appName": "Game", "dataDeletionInstruction": "Mail us"})");
    WriteSettings(kSettings);
    Facebook::EditorAssembly::Install();
    auto config = FacebookConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->dataDeletionInstruction, "Mail us");
    config->Prebuild();
    std::ifstream manifest(Facebook::ManifestMod::ManifestPath());
    std::ostringstream text;
    text << manifest.rdbuf();
    EXPECT_NE(text.str().find("android:value=\"fb987\""), std::string::npos) << text.str();
    EXPECT_EQ(ReadSettings().find("Mail us"), std::string::npos);
}

TEST_F(FacebookConfigTest, SampleAssetLoadsCleanly) {
    Engine::Resources::SetFolder(fs::path(ZELVO_SAMPLES_DIR) / "Resources");
    auto config = FacebookConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->appId.empty());
    EXPECT_FALSE(config->appName.empty());
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
