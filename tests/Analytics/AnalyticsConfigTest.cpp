/*
 * Loads the provider configs from JSON assets and checks the fields, the defaults and the log
 * lines that result. A test writes its asset into the resources folder first and then asks the
 * config class for its instance. Faulty content still gives a config: the field concerned keeps
 * its default and a log line names it. Only an absent asset gives a null pointer.
 */
#include "Analytics/AnalyticsConfig.h"

#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/Adjust/AdjustAnalyticsConfig.h"
#include "Analytics/Crashlytics/CrashlyticsAnalyticsConfig.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Analytics::Adjust::AdjustAnalyticsConfig;
using Zelvo::Analytics::Crashlytics::CrashlyticsAnalyticsConfig;
using Zelvo::Analytics::Firebase::FirebaseAnalyticsConfig;
using Texts = std::vector<std::string>;

// Checked when compiling, so the build stops if the config no longer derives from this interface.
static_assert(std::is_base_of_v<Zelvo::BuildConfig::IBuildConfig, AdjustAnalyticsConfig>);

using AnalyticsConfigTest = Testing::EngineTest;

TEST_F(AnalyticsConfigTest, TheAttributionAssetLoadsEveryDeclaredField) {
    // The level is stored as a number, and 5 must come out as Error. Every other value also
    // differs from its default or from an empty text, so a field that was not read cannot pass.
    WriteResource("AdjustAnalyticsConfig", R"({
        "isEnabled": true, "appToken": "app-token", "purchaseUnverifiedToken": "tok-u",
        "purchaseVerifiedToken": "tok-v", "isTest": true, "adjustLogLevel": 5, "getAttributionDelay": 3,
        "eventTokens": [{"eventName": "Install", "token": "tok-i"}, {"eventName": "RateUs", "token": "tok-r"}]
    })");
    const auto config = AdjustAnalyticsConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isEnabled);
    EXPECT_EQ(config->appToken, "app-token");
    EXPECT_EQ(config->purchaseUnverifiedToken, "tok-u");
    EXPECT_EQ(config->purchaseVerifiedToken, "tok-v");
    EXPECT_TRUE(config->isTest);
    EXPECT_EQ(config->adjustLogLevel, ::Adjust::AdjustLogLevel::Error);
    EXPECT_EQ(config->getAttributionDelay, 3);
    ASSERT_EQ(config->eventTokens.size(), 2u);
    EXPECT_EQ(config->eventTokens[1].eventName, "RateUs");
    EXPECT_EQ(config->eventTokens[1].token, "tok-r");
    // Unknown members and unusable values are logged, so an empty log shows that each member of
    // the asset matched a field.
    EXPECT_TRUE(LogTexts().empty());
}

// An empty object is a valid asset and differs from a missing one: each config exists and holds
// its defaults. These are not the same everywhere, as setting only important user properties is on
// for Firebase and off for Crashlytics.
TEST_F(AnalyticsConfigTest, MembersMissingFromTheAssetsKeepTheirDefaults) {
    WriteResource("AdjustAnalyticsConfig", "{}");
    WriteResource("FirebaseAnalyticsConfig", "{}");
    WriteResource("CrashlyticsAnalyticsConfig", R"({"isEnabled": true})");
    const auto adjust = AdjustAnalyticsConfig::Instance();
    const auto firebase = FirebaseAnalyticsConfig::Instance();
    const auto crashlytics = CrashlyticsAnalyticsConfig::Instance();
    // Ends the test on a null config, since the lines below dereference all three.
    ASSERT_TRUE(adjust && firebase && crashlytics);
    EXPECT_FALSE(adjust->isEnabled);
    EXPECT_FALSE(adjust->isTest);
    EXPECT_EQ(adjust->adjustLogLevel, ::Adjust::AdjustLogLevel::Info);
    EXPECT_EQ(adjust->getAttributionDelay, 10);
    EXPECT_TRUE(adjust->eventTokens.empty());
    EXPECT_TRUE(firebase->setOnlyImportantUserProperties);
    EXPECT_TRUE(firebase->trackOnlyImportantEvents);
    EXPECT_TRUE(crashlytics->isEnabled);
    EXPECT_FALSE(crashlytics->setOnlyImportantUserProperties);
}

TEST_F(AnalyticsConfigTest, AMissingAssetIsReportedAndGivesNothing) {
    // No asset was written, so code that asks for a config has to be ready for a null pointer. The
    // second log line gives the full path that was tried.
    EXPECT_EQ(FirebaseAnalyticsConfig::Instance(), nullptr);
    EXPECT_EQ(LogTexts(), (Texts{"[FirebaseAnalyticsConfig] A required asset is missing in the Resources folder",
                                 "[FirebaseAnalyticsConfig] Looked for " +
                                     (resourcesFolder_ / "FirebaseAnalyticsConfig.json").string()}));
}

TEST_F(AnalyticsConfigTest, AnEventTokenOfTheWrongShapeIsLoggedAndTheListKeepsItsDefault) {
    // The number 5 stands where a text is expected. One bad entry discards the whole list, so the
    // usable token "t" is lost with it, and the message names the list and not the entry. Other
    // fields, such as appToken, still load.
    WriteResource("AdjustAnalyticsConfig", R"({"appToken": "app", "eventTokens": [{"eventName": 5, "token": "t"}]})");
    const auto config = AdjustAnalyticsConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->eventTokens.empty());
    EXPECT_EQ(config->appToken, "app");
    EXPECT_EQ(LogTexts(), Texts{"Resources: " + (resourcesFolder_ / "AdjustAnalyticsConfig.json").string() +
                                ": field \"eventTokens\" expects a text; it keeps its default"});
}

// The parameter is text because it is pasted without quotes into the JSON, where it becomes a
// number, and is then expected unchanged in the message.
class LogLevelOutsideTest : public AnalyticsConfigTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LogLevelOutsideTest, IsLoggedAndTheLevelKeepsItsDefault) {
    WriteResource("AdjustAnalyticsConfig", std::string(R"({"appToken": "app", "adjustLogLevel": )") + GetParam() + "}");
    const auto config = AdjustAnalyticsConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->appToken, "app");
    // A value out of range is not moved to the nearest level: 8 gives Info, the default, and not
    // the level 7.
    EXPECT_EQ(config->adjustLogLevel, ::Adjust::AdjustLogLevel::Info);
    EXPECT_EQ(LogTexts(), Texts{"Resources: " + (resourcesFolder_ / "AdjustAnalyticsConfig.json").string() +
                                ": field \"adjustLogLevel\" expects a value from 1 to 7, not " + GetParam() +
                                "; it keeps its default"});
}

// 0 and 8 lie just outside the range of 1 to 7, 99 lies well beyond it, and the last is the lowest
// value of a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Values, LogLevelOutsideTest, ::testing::Values("99", "0", "8", "-2147483648"));

TEST_F(AnalyticsConfigTest, AMisspeltMemberIsWarnedAboutSoThatAProviderIsNotOffUnnoticed) {
    // Member names must match exactly. The misspelt one is skipped, so isEnabled stays false and
    // the provider remains off, with the log line as the sign of why.
    WriteResource("FirebaseAnalyticsConfig", R"({"isEnabeld": true})");
    const auto config = FirebaseAnalyticsConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->isEnabled);
    EXPECT_EQ(LogTexts(), Texts{"Resources: " + (resourcesFolder_ / "FirebaseAnalyticsConfig.json").string() +
                                ": member \"isEnabeld\" is no serialized field of "
                                "Zelvo::Analytics::Firebase::FirebaseAnalyticsConfig; it is ignored"});
}

}  // namespace
