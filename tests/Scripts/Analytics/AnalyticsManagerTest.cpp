/*
 * Starts the game's analytics manager against recording service clients and compares the log and
 * the received calls with expected texts. The table of starts varies the looked-up country and the
 * Firebase switch, and reads the log once right after the start and once after a frame, because
 * some providers are created only in that frame. The later tests report attributions and replace
 * the manager, to show what is sent once per installation and what a destroyed manager leaves
 * behind. Profile, settings and client records are shared through static accessors, so the order
 * of clearing, resetting and running frames matters.
 */
#include "Scripts/Analytics/AnalyticsManager.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Scripts/Analytics/GameMessages.h"
#include "Tools/Internet/GeoIP.h"
#include "tests/Scripts/Analytics/StartupScene.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/FramePump.h"
#include "tests/Support/LoopbackServer.h"

namespace {

using namespace ScriptsTesting;
using Zelvo::Game::GameServices;
using Zelvo::Tools::Internet::GeoIP;

// The country lookup as the game runs it, answered by a server on 127.0.0.1.
void LookUpCountry(const std::string& country) {
    // The server is a local of this function, so it answers until the wait below has ended. The
    // handler holds its own copy of the country.
    Testing::LoopbackServer server([country](auto&, auto&, httplib::Response& response) {
        response.set_content(R"({"geoplugin_countryCode":")" + country + R"("})", "application/json");
    });
    Engine::Application::SetSetting(std::string(GeoIP::GeoPluginUrlSetting), server.Url("/json.gp"));
    bool heard = false;
    GeoIP::CountryCodeGotEvent().Subscribe([&heard](const std::string&, const std::string&) { heard = true; });
    GeoIP::Init(5, 1);
    // The reply arrives while frames are pumped, so the wait runs frames until the event is heard.
    // Fatal assertions need a function that returns void, which is why the helper gives nothing
    // back.
    ASSERT_TRUE(Testing::PumpFramesUntil([&] { return heard; }));
    ASSERT_EQ(GeoIP::CountryCode(), country);
}

struct StartCase {
    const char* name;
    std::string country;  // empty: no lookup made
    bool firebaseActive;
    // Lines written by Start itself, before a frame has run.
    Texts logAtStart;
    Texts logAfterAFrame;  // the lines that the frame adds
    Texts adjust;
    Texts firebaseApp;
    Texts firebase;
    Texts crashlytics;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsManagerStartTest : public StartupTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AnalyticsManagerStartTest, StartsTheProvidersInOrderWithTheDependencyCheckFirst) {
    const StartCase& c = GetParam();
    SetFirebaseActive(c.firebaseActive);
    if (!c.country.empty()) LookUpCountry(c.country);
    // Drops what the set-up and the country lookup have logged, so that logAtStart holds the
    // manager's lines alone.
    ClearLog();

    manager = std::make_unique<Zelvo::Game::AnalyticsManager>();
    manager->Start("player-1");
    EXPECT_EQ(LogTexts(), c.logAtStart);
    ClearLog();
    RunFrame();
    EXPECT_EQ(LogTexts(), c.logAfterAFrame);

    // Read after the frame, so these lists hold the calls of the start and of the frame together,
    // unlike the log, which is cleared in between.
    const ClientCalls calls = ClientCalls::Now();
    EXPECT_EQ(calls.adjust, c.adjust);
    EXPECT_EQ(calls.firebaseApp, c.firebaseApp);
    EXPECT_EQ(calls.firebase, c.firebase);
    EXPECT_EQ(calls.crashlytics, c.crashlytics);
    // The controller is absent exactly when the country is CN. With an empty country no lookup was
    // made, and analytics starts as it does for DE.
    EXPECT_EQ(manager->Controller() == nullptr, c.country == "CN");
}

// The install event comes before the UserId session parameter is added and carries no UserId
// callback, while later events do. GameTime is 12 because the profile's 12.75 is truncated.
const Texts kAdjustStart{
    R"(start(appToken="app-token", environment="production", logLevel="Info", attributionChangedDelegate=true, sceneName="Adjust"))",
    R"(trackEvent(eventToken="tok-install", callback:GameTime="12", callback:InstallSource="com.android.vending", callback:InstallMode="Store"))",
    R"(addSessionCallbackParameter(key="UserId", value="player-1"))",
};
const Texts kLogAtStart{
    "[AnalyticsController] Set userId player-1",
    "[AnalyticsController] Create processor GameAnalyticsProcessor",
    "[AnalyticsController] Set store tax 15",
    "[AnalyticsController] Create provider AdjustAnalyticsProvider",
};

// The CN case leaves the lists empty although Firebase is active. In the last case the Firebase
// and Crashlytics providers show up only in the frame's log, once the dependency check has
// completed.
INSTANTIATE_TEST_SUITE_P(
    Starts, AnalyticsManagerStartTest,
    ::testing::Values(
        StartCase{"CountryCNStartsNothing", "CN", true, {}, {}, {}, {}, {}, {}},
        StartCase{
            "FirebaseInactiveStartsTheAttributionProviderOnly", "DE", false, kLogAtStart, {}, kAdjustStart, {}, {}, {}},
        StartCase{"EveryProviderEnabled",
                  "",
                  true,
                  kLogAtStart,
                  {"[AnalyticsController] Create provider FirebaseAnalyticsProvider",
                   "[AnalyticsController] Create provider CrashlyticsAnalyticsProvider"},
                  kAdjustStart,
                  {"CheckAndFixDependenciesAsync()"},
                  {"SetAnalyticsCollectionEnabled(enabled=true)",
                   R"(SetUserProperty(name="InstallerName", property="com.android.vending"))",
                   R"(LogEvent(name="Install", InstallSource="com.android.vending", InstallMode="Store", GameTime=12))",
                   R"(SetUserId(userId="player-1"))"},
                  {R"(SetCustomKey(key="InstallerName", value="com.android.vending"))",
                   R"(SetCustomKey(key="InstallMode", value="Store"))",
                   R"(SetCustomKey(key="UniqId", value="player-1"))", R"(SetCustomKey(key="PlayerLevel", value="3"))",
                   R"(SetCustomKey(key="ActiveQuests", value="Hold the relay, Find the squad"))",
                   R"(SetUserId(identifier="player-1"))"}}),
    Testing::CaseName());

}  // namespace

namespace {

Texts AllCalls() {
    const ClientCalls calls = ClientCalls::Now();
    Texts all = calls.adjust;
    // Walks over pointers, so the lists of the snapshot are not copied again before being
    // appended.
    for (const Texts* more : {&calls.firebaseApp, &calls.firebase, &calls.crashlytics}) {
        all.insert(all.end(), more->begin(), more->end());
    }
    return all;
}

// How many of the clients' calls are each once-per-installation event: the install and the
// attribution events of the attribution and the analytics event services.
std::vector<long> OnceOnlyEventCounts() {
    const Texts all = AllCalls();
    std::vector<long> counts;
    // The counts come back in this order: Adjust install, Firebase install, Adjust attribution,
    // Firebase attribution. The closing quote is part of each text, so a longer name that begins
    // with Install does not match.
    for (const char* part : {R"(eventToken="tok-install")", R"(LogEvent(name="Install")",
                             R"(eventToken="tok-attribution")", R"(LogEvent(name="Attribution")"}) {
        counts.push_back(std::count_if(
            all.begin(), all.end(), [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    return counts;
}

using AnalyticsManagerRunTest = StartupTest;

TEST_F(AnalyticsManagerRunTest, ASecondStartOnTheSameDataSendsNoInstallAndNoAttribution) {
    StartAndRunAFrame();
    ::Adjust::AdjustAttribution attribution;
    attribution.adid = "a1d2";
    attribution.network = "Organic";
    attribution.campaign = "winter_launch";
    ::Adjust::Adjust::ReportAttribution(attribution);
    // The campaign is read only after a frame has followed the report.
    RunFrame();
    EXPECT_EQ(manager->LastAttributionCampaign(), "winter_launch");
    EXPECT_EQ(OnceOnlyEventCounts(), (std::vector<long>{1, 1, 1, 1}));

    // The game again, on the same data folder: the store is reopened from its file.
    manager.reset();
    RunFrame();
    // The old manager is gone before the store closes. Clearing the client records afterwards
    // makes the counts below cover the second run only, so a repeated install would show as 1
    // instead of 0.
    Engine::PlayerPrefs::Close();
    ClientCalls::Clear();
    ClearLog();
    StartAndRunAFrame();
    // The 2.0 matches the getAttributionDelay of 2 in the configuration that StartupTest writes.
    Advance(2.0, 2);  // the attribution provider asks the client for the attribution it holds

    EXPECT_EQ(manager->LastAttributionCampaign(), "winter_launch");
    // The second manager knows the campaign again, yet sends neither event: the attribution was
    // already reported on this data.
    EXPECT_EQ(OnceOnlyEventCounts(), (std::vector<long>{0, 0, 0, 0}));
    EXPECT_EQ(::Adjust::Adjust::Calls().Lines().back(), "getAttribution()");
    EXPECT_EQ(
        LogTexts().back(),
        "[AdjustAnalyticsProvider] Attribution: adid: a1d2, network: Organic, adgroup: , campaign: winter_launch, "
        "creative: , clickLabel: , trackerName: , fbInstallReferrer: ");
}

// Two managers live one after the other, and the attribution is reported when only the second
// exists. A handler left behind by the first would be called on a destroyed object.
TEST_F(AnalyticsManagerRunTest, AManagerThatIsGoneNoLongerHearsAttributions) {
    StartAndRunAFrame();
    manager.reset();
    RunFrame();
    StartAndRunAFrame();
    ::Adjust::AdjustAttribution attribution;
    attribution.campaign = "spring";
    ::Adjust::Adjust::ReportAttribution(attribution);
    RunFrame();
    EXPECT_EQ(manager->LastAttributionCampaign(), "spring");
}

}  // namespace
