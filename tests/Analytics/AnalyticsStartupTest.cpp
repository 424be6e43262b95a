/*
 * Runs a whole start-up with the Adjust, Firebase and Crashlytics providers and compares the calls
 * that reach each client. Init, user id, processor and store tax come before the providers; Adjust
 * is created at once, the other two in the callback of Firebase's dependency check. Afterwards one
 * event, one property change and one purchase are sent, and each client's call list shows what
 * that provider makes of them. The second test starts twice on the same stored preferences to show
 * that a refused start does not use up the install event.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/Adjust/AdjustAnalyticsConfig.h"
#include "Analytics/Adjust/AdjustAnalyticsProvider.h"
#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Analytics/Crashlytics/CrashlyticsAnalyticsConfig.h"
#include "Analytics/Crashlytics/CrashlyticsAnalyticsProvider.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"
#include "Platform/Adjust/Adjust.h"
#include "Platform/Crashlytics/Crashlytics.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"

namespace {

using Zelvo::Analytics::AnalyticsController;
using Zelvo::Analytics::AnalyticsEventName;
using Zelvo::Analytics::AnalyticsProcessor;
using Zelvo::Analytics::AnalyticsPropertyName;
using Zelvo::Analytics::ParameterDictionary;
namespace AdjustAnalytics = Zelvo::Analytics::Adjust;
namespace FirebaseAnalytics = Zelvo::Analytics::Firebase;
namespace CrashlyticsAnalytics = Zelvo::Analytics::Crashlytics;
using AnalyticsTesting::GooglePlayReceipt;
using AnalyticsTesting::MakeProduct;
using Texts = std::vector<std::string>;

// Shaped like the game's processor: three common start-up properties, reports through the base.
class StartupProcessor final : public AnalyticsProcessor {
    ZELVO_CLASS(StartupProcessor, AnalyticsProcessor, "AnalyticsTesting")

public:
    StartupProcessor() { last = this; }
    // Set by the constructor, because the test needs the instance that the controller creates in
    // CreateProcessor. It does not own the processor.
    static inline StartupProcessor* last = nullptr;

    void LevelUp(int level) {
        // Lives only until LevelUp returns, so whoever receives the pointer must be done with it
        // when TrackEvent returns.
        const ParameterDictionary properties{{AnalyticsPropertyName::PlayerLevel, level}};
        TrackEvent(AnalyticsEventName::PlayerLevelUp, &properties, true);
    }
    void Bought(const Store::Product& product) { TrackPurchaseVerified(product); }
    // Leaves the install event with just the entries that the provider base puts in.
    void AppendPropertiesToInstallEvent(ParameterDictionary&) override {}

protected:
    // These values are set before any provider exists. In the test below they turn up in the
    // Crashlytics calls made while that provider is created, and not in those to Adjust or
    // Firebase.
    void CollectAllUserProperties() override {
        UserProperties()->SetProperty("UniqId", "player-1", false);
        UserProperties()->SetProperty(AnalyticsPropertyName::PlayerLevel, 1, false);
        UserProperties()->SetProperty("ActiveQuests", "Find the key, Open the door", false);
    }
    void SubscribeForEvents() override {}
};

using AnalyticsStartupTest = Testing::EngineTest;

TEST_F(AnalyticsStartupTest, TheGamesStartUpOrderThenOneEventOnePropertyAndOnePurchase) {
    Engine::Application::SetInstallerName("com.android.vending");
    Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    // The config files must be in place before Instance() is called further down. The event names
    // here decide which Adjust token goes with an event: PlayerLevelUp is sent with "tok-level".
    WriteResource("AdjustAnalyticsConfig", R"({"isEnabled": true, "appToken": "app-token",
        "purchaseVerifiedToken": "tok-verified", "purchaseUnverifiedToken": "tok-unverified",
        "eventTokens": [{"eventName": "Install", "token": "tok-install"},
                        {"eventName": "PlayerLevelUp", "token": "tok-level"}]})");
    WriteResource("FirebaseAnalyticsConfig", R"({"isEnabled": true})");
    WriteResource("CrashlyticsAnalyticsConfig", R"({"isEnabled": true})");
    // Captured by reference in the Init callback, so the later change to 130 shows in the events
    // sent after it, while the install events carry 125.
    int gameTime = 125;

    AnalyticsController controller;
    controller.Init([&] { return gameTime; });
    // No provider exists yet; the controller keeps the id and gives it to each provider after that
    // provider's install event.
    controller.SetUserId("player-1");
    controller.CreateProcessor<StartupProcessor>();
    controller.SetStoreTaxInPercent(15);
    std::vector<std::string> attributions;
    // Held in a variable because the same delegate is needed again to unsubscribe at the end.
    const AdjustAnalytics::AdjustAnalyticsProvider::AttributionGotDelegate onAttribution =
        [&](const AdjustAnalytics::AdjustAttributionData& data) { attributions.push_back(data.Network()); };
    AdjustAnalytics::AdjustAnalyticsProvider::AttributionGotEvent().Subscribe(onAttribution);
    // A provider is created only if its config was found and is enabled; a null or disabled config
    // skips it without an error.
    if (auto config = AdjustAnalytics::AdjustAnalyticsConfig::Instance(); config && config->isEnabled) {
        controller.CreateProvider<AdjustAnalytics::AdjustAnalyticsProvider>(config);
    }
    ::Firebase::FirebaseApp::CheckAndFixDependenciesAsync([&] {
        if (auto config = FirebaseAnalytics::FirebaseAnalyticsConfig::Instance(); config && config->isEnabled) {
            controller.CreateProvider<FirebaseAnalytics::FirebaseAnalyticsProvider>(config);
        }
        if (auto config = CrashlyticsAnalytics::CrashlyticsAnalyticsConfig::Instance(); config && config->isEnabled) {
            controller.CreateProvider<CrashlyticsAnalytics::CrashlyticsAnalyticsProvider>(config);
        }
    });
    // Both providers from the callback must exist before the game time changes below, since
    // Firebase's install event is expected with GameTime=125.
    RunFrame();

    gameTime = 130;
    StartupProcessor::last->LevelUp(2);
    // Changes the store directly, without a processor report. Firebase and Crashlytics are told of
    // it, Adjust receives no call.
    controller.UserProperties().SetProperty(AnalyticsPropertyName::PlayerLevel, 2, true);
    StartupProcessor::last->Bought(MakeProduct("gems_100", "4.99", "USD", "T-1", GooglePlayReceipt("GPA.1")));

    // The install event has no UserId because the id is added as a session parameter only after
    // it; the two later events carry it. Callback values are texts, even the game time. Revenue is
    // the net price, 4.99 x 0.85 = 4.2415, and GPA.1 is the order id read from the receipt.
    EXPECT_EQ(
        ::Adjust::Adjust::Calls().Lines(),
        (Texts{
            R"(start(appToken="app-token", environment="production", logLevel="Info", attributionChangedDelegate=true, sceneName="Adjust"))",
            R"(trackEvent(eventToken="tok-install", callback:GameTime="125", callback:InstallSource="com.android.vending", callback:InstallMode="Store"))",
            R"(addSessionCallbackParameter(key="UserId", value="player-1"))",
            R"(trackEvent(eventToken="tok-level", callback:UserId="player-1", callback:GameTime="130", callback:PlayerLevel="2"))",
            R"(trackEvent(eventToken="tok-verified", callback:UserId="player-1", callback:GameTime="130", callback:SKU="gems_100", callback:TransactionId="T-1", callback:OrderId="GPA.1", revenue=4.2415, currency="USD", transactionId="T-1"))",
        }));
    // Firebase gets the level and the game time as numbers, but a user property as text. The
    // purchase becomes an event named "Purchase" with the same net price that Adjust receives.
    EXPECT_EQ(
        ::Firebase::Analytics::FirebaseAnalytics::Calls().Lines(),
        (Texts{
            "SetAnalyticsCollectionEnabled(enabled=true)",
            R"(SetUserProperty(name="InstallerName", property="com.android.vending"))",
            R"(LogEvent(name="Install", InstallSource="com.android.vending", InstallMode="Store", GameTime=125))",
            R"(SetUserId(userId="player-1"))",
            R"(LogEvent(name="PlayerLevelUp", PlayerLevel=2, GameTime=130))",
            R"(SetUserProperty(name="PlayerLevel", property="2"))",
            R"(LogEvent(name="Purchase", price=4.2415, currency="USD", transaction_id="T-1", item_id="gems_100", OrderId="GPA.1", GameTime=130))",
        }));
    // Crashlytics receives keys and the user id but neither the event nor the purchase.
    // PlayerLevel comes twice: "1" from the values collected at start-up, "2" from the later
    // change.
    EXPECT_EQ(::Firebase::Crashlytics::Crashlytics::Calls().Lines(),
              (Texts{
                  R"(SetCustomKey(key="InstallerName", value="com.android.vending"))",
                  R"(SetCustomKey(key="InstallMode", value="Store"))",
                  R"(SetCustomKey(key="UniqId", value="player-1"))",
                  R"(SetCustomKey(key="PlayerLevel", value="1"))",
                  R"(SetCustomKey(key="ActiveQuests", value="Find the key, Open the door"))",
                  R"(SetUserId(identifier="player-1"))",
                  R"(SetCustomKey(key="PlayerLevel", value="2"))",
              }));
    // The install events and the property change leave no line, as neither passes through a
    // logging call of the controller.
    EXPECT_EQ(LogTexts(), (Texts{
                              "[AnalyticsController] Set userId player-1",
                              "[AnalyticsController] Create processor StartupProcessor",
                              "[AnalyticsController] Set store tax 15",
                              "[AnalyticsController] Create provider AdjustAnalyticsProvider",
                              "[AnalyticsController] Create provider FirebaseAnalyticsProvider",
                              "[AnalyticsController] Create provider CrashlyticsAnalyticsProvider",
                              "[AnalyticsController] Track event PlayerLevelUp",
                              "[AnalyticsController] Track purchase verified gems_100",
                          }));
    EXPECT_TRUE(attributions.empty());
    // The event belongs to the class and outlives this test, while the delegate writes to the
    // local attributions. Left subscribed, it would refer to a vector that no longer exists.
    AdjustAnalytics::AdjustAnalyticsProvider::AttributionGotEvent().Unsubscribe(onAttribution);
}

// A start that forgets Init is refused before the provider starts its client or writes its install
// flag, so the next, correct start on the same data folder still sends the installation's event.
TEST_F(AnalyticsStartupTest, AStartWithoutInitKeepsTheInstallEventForTheNextStart) {
    using Client = ::Firebase::Analytics::FirebaseAnalytics;
    // Built in code, so this test writes no config resource; the same object serves both runs.
    const auto config = std::make_shared<FirebaseAnalytics::FirebaseAnalyticsConfig>();
    {
        // The inner block ends the first controller before the second is constructed, as when a
        // game is closed and started again.
        AnalyticsController controller;
        controller.CreateProcessor<StartupProcessor>();
        try {
            controller.CreateProvider<FirebaseAnalytics::FirebaseAnalyticsProvider>(config);
            FAIL() << "expected an error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Init must be called before creating a provider");
        }
        // The refused provider must not have joined the list either: this event would otherwise
        // appear among the client's calls.
        controller.TrackEvent(AnalyticsEventName::RateUs, nullptr, true);
        EXPECT_TRUE(Client::Calls().Lines().empty());
    }
    Engine::PlayerPrefs::Close();  // the first run ends; the next one opens the same data folder

    AnalyticsController controller;
    controller.Init([] { return 9; });
    controller.CreateProcessor<StartupProcessor>();
    controller.CreateProvider<FirebaseAnalytics::FirebaseAnalyticsProvider>(config);
    // The list holds the second run's calls alone. InstallSource is left out because no installer
    // name was set, and GameTime=9 comes from the callback given to this run's Init.
    EXPECT_EQ(Client::Calls().Lines(), (Texts{"SetAnalyticsCollectionEnabled(enabled=true)",
                                              R"(LogEvent(name="Install", InstallMode="Unknown", GameTime=9))"}));
}

}  // namespace
