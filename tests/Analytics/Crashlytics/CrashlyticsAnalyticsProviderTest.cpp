#include "Analytics/Crashlytics/CrashlyticsAnalyticsProvider.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Crashlytics/Crashlytics.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"

namespace {

using namespace AnalyticsTesting;
using ::Firebase::Crashlytics::Crashlytics;
using Zelvo::Analytics::Crashlytics::CrashlyticsAnalyticsConfig;
using Zelvo::Analytics::Crashlytics::CrashlyticsAnalyticsProvider;
using Texts = std::vector<std::string>;

class CrashlyticsProviderTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The record is static and shared by the tests, so it has to be emptied before each one.
        Crashlytics::Calls().Clear();
        config = std::make_shared<CrashlyticsAnalyticsConfig>();
        controller->UserProperties().SetProperty("Tier", "gold", true);
        controller->UserProperties().SetProperty("PlayerLevel", 3, false);
    }
    void Create() { controller->CreateProvider<CrashlyticsAnalyticsProvider>(config); }
    static Texts Calls() { return Crashlytics::Calls().Lines(); }

    std::shared_ptr<CrashlyticsAnalyticsConfig> config;
};

// Stored properties arrive at creation, the important dictionary first and then the common one;
// Quest follows as a live change.
TEST_F(CrashlyticsProviderTest, ByDefaultImportantAndCommonPropertiesBecomeCustomKeys) {
    Create();
    controller->SetUserProperty("Quest", "Q1", false);
    EXPECT_EQ(Calls(),
              (Texts{R"(SetCustomKey(key="Tier", value="gold"))", R"(SetCustomKey(key="InstallMode", value="Unknown"))",
                     R"(SetCustomKey(key="PlayerLevel", value="3"))", R"(SetCustomKey(key="Quest", value="Q1"))"}));
}

TEST_F(CrashlyticsProviderTest, WithOnlyImportantPropertiesTheCommonOnesStayBehind) {
    // The setting is made before Create, so it already holds back the stored InstallMode and
    // PlayerLevel.
    config->setOnlyImportantUserProperties = true;
    Create();
    controller->SetUserProperty("Quest", "Q1", false);
    controller->UserProperties().SetProperties({{"Hero", true}}, true);
    EXPECT_EQ(Calls(),
              (Texts{R"(SetCustomKey(key="Tier", value="gold"))", R"(SetCustomKey(key="Hero", value="True"))"}));
}

TEST_F(CrashlyticsProviderTest, KeysAndValuesAreSentWhole) {
    Create();
    // Creation has already sent the stored properties; clearing leaves only the call under test.
    Crashlytics::Calls().Clear();
    const std::string longText(50, 'v');
    controller->SetUserProperty(std::string(30, 'k'), AnalyticsValue(longText), true);
    EXPECT_EQ(Calls(), Texts{"SetCustomKey(key=\"" + std::string(30, 'k') + "\", value=\"" + longText + "\")"});
}

// Creation is cleared from the record after the install flag is checked, so "u-8" is the only call
// left from a run of events, purchases and a removal.
TEST_F(CrashlyticsProviderTest, TheUserIdBecomesTheIdentifierAndNothingElseReachesTheService) {
    controller->SetUserId("u-7");
    Create();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CrashlyticsAnalyticsProvider_InstallSent"), 1)
        << "the install event was handed over and dropped";
    Crashlytics::Calls().Clear();
    const ParameterDictionary properties{{"Level", 2}};
    controller->TrackEvent("PlayerLevelUp", &properties, true);
    controller->TrackPurchaseVerified(MakeProduct("gems"));
    controller->TrackPurchaseUnverified(MakeProduct("gems"));
    controller->UserProperties().UnsetProperty("Tier", true);
    controller->SetUserId("u-8");
    EXPECT_EQ(Calls(), Texts{R"(SetUserId(identifier="u-8"))"});
}

}  // namespace
