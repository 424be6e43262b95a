/*
 * Drives the attribution provider through an analytics controller and compares, as text, the calls
 * the Adjust client recorded, the engine log and the attributions handed to a listener. A test
 * changes the config, the preferences or the application state first and creates the provider
 * after that, since creation starts the client and may send the install event. A reported
 * attribution is checked only after a frame has run or game time has advanced. The recorded calls
 * and the attribution event are static, so the fixture clears the first and leaves the second
 * between tests.
 */
#include "Analytics/Adjust/AdjustAnalyticsProvider.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/ReceiptFormatError.h"
#include "Platform/Adjust/Adjust.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace AnalyticsTesting;
using Zelvo::Analytics::Adjust::AdjustAnalyticsConfig;
using Zelvo::Analytics::Adjust::AdjustAnalyticsProvider;
using Zelvo::Analytics::Adjust::AdjustAttributionData;
using Texts = std::vector<std::string>;

// An attribution provider with tokens for "Install", "Attribution" and "PlayerLevelUp", and a
// listener on AttributionGotEvent.
class AdjustProviderTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ::Adjust::Adjust::Calls().Clear();
        // The log level and the query delay are left at their defaults, Info and 10. The expected
        // start lines and the tests that advance game time past 10 count on them.
        config = std::make_shared<AdjustAnalyticsConfig>();
        config->isEnabled = true;
        config->appToken = "app-token";
        config->purchaseUnverifiedToken = "tok-unverified";
        config->purchaseVerifiedToken = "tok-verified";
        config->eventTokens = {
            {"Install", "tok-install"}, {"Attribution", "tok-attribution"}, {"PlayerLevelUp", "tok-level"}};
        // From here to TearDown every attribution the provider processes lands in arrivals,
        // whether it came by callback or by query.
        AdjustAnalyticsProvider::AttributionGotEvent().Subscribe(listener);
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the listener holds this fixture's
        // address. If it stayed subscribed, an attribution in a later test would call into a
        // destroyed object.
        AdjustAnalyticsProvider::AttributionGotEvent().Unsubscribe(listener);
        ControllerTest::TearDown();
    }

    // The log is emptied after creation, so a test sees only the lines of its own steps. The
    // recorded client calls are kept, which is why tests that check the start or the install event
    // use this method directly.
    void Create() {
        controller->CreateProvider<AdjustAnalyticsProvider>(config);
        ClearLog();
    }
    // Created after its install event was sent at an earlier start.
    void CreateAfterInstall() {
        // The flag has to be there before the provider is created, because with the value 1
        // creation sends no install event. Clearing the calls afterwards drops the start line too,
        // so a test lists just what it caused itself.
        Engine::PlayerPrefs::SetInt("AdjustAnalyticsProvider_InstallSent", 1);
        Create();
        ::Adjust::Adjust::Calls().Clear();
    }
    static Texts Calls() { return ::Adjust::Adjust::Calls().Lines(); }
    // Keeps the lines that begin with "trackEvent(", in their order. Starts, session parameters
    // and attribution queries are left out, so a test that must rule those out compares Calls()
    // instead.
    static Texts TrackedEvents() {
        Texts events;
        for (const std::string& line : Calls()) {
            if (line.starts_with("trackEvent(")) events.push_back(line);
        }
        return events;
    }

    std::shared_ptr<AdjustAnalyticsConfig> config;
    std::vector<std::string> arrivals;  // campaign, network, callback or query, per AttributionGotEvent
    // Kept as a member so that subscribing and unsubscribing pass the same object. An attribution
    // with the network Meta and no campaign, delivered by the client's callback, is noted as
    // "/Meta/callback".
    AdjustAnalyticsProvider::AttributionGotDelegate listener = [this](const AdjustAttributionData& data) {
        arrivals.push_back(data.Campaign() + "/" + data.Network() + "/" + (data.IsCallback() ? "callback" : "query"));
    };
};

// The line is the whole expected start call, so a change to any argument or to their order fails
// the test.
struct StartCase {
    bool isTest;
    ::Adjust::AdjustLogLevel level;
    std::string line;
};

// GoogleTest finds this by its name and parameter type and shows the short word in its output
// instead of the bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << (c.isTest ? "sandbox" : "production"); }

class AdjustStartTest : public AdjustProviderTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdjustStartTest, StartsTheClientOnASceneObjectNamedAdjust) {
    config->isTest = GetParam().isTest;
    config->adjustLogLevel = GetParam().level;
    // Set by hand instead of through CreateAfterInstall(), which would clear the very start call
    // that is checked here. Without the flag an install event would follow as a second line.
    Engine::PlayerPrefs::SetInt("AdjustAnalyticsProvider_InstallSent", 1);
    Create();
    EXPECT_EQ(Calls(), Texts{GetParam().line});
    int adjustObjects = 0;
    // Counting, instead of stopping at the first match, also catches a second client object. Both
    // the name and the component must fit.
    for (const auto& root : Engine::Scenes::PersistentScene().RootObjects()) {
        if (root->Name() == "Adjust" && root->GetComponent<::Adjust::Adjust>()) ++adjustObjects;
    }
    EXPECT_EQ(adjustObjects, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, AdjustStartTest,
    ::testing::Values(
        StartCase{
            false, ::Adjust::AdjustLogLevel::Info,
            R"(start(appToken="app-token", environment="production", logLevel="Info", attributionChangedDelegate=true, sceneName="Adjust"))"},
        StartCase{
            true, ::Adjust::AdjustLogLevel::Verbose,
            R"(start(appToken="app-token", environment="sandbox", logLevel="Verbose", attributionChangedDelegate=true, sceneName="Adjust"))"}));

TEST_F(AdjustProviderTest, TheLaterTokenOfOneEventNameIsUsed) {
    // The tokens are a list, so one name can stand in it twice. "PlayerLevelUp" already has
    // "tok-level" from SetUp, and this entry after it wins. It must be added before the provider
    // is created.
    config->eventTokens.push_back({"PlayerLevelUp", "tok-level-2"});
    CreateAfterInstall();
    controller->TrackEvent("PlayerLevelUp", nullptr, false);
    EXPECT_EQ(TrackedEvents(), Texts{R"(trackEvent(eventToken="tok-level-2", callback:GameTime="42"))"});
}

// "RateUs" is not among the tokens of SetUp, so the event stops at the provider. The full call
// list is checked, so no other kind of call may take its place.
TEST_F(AdjustProviderTest, AnEventWithoutATokenSendsNothing) {
    CreateAfterInstall();
    const ParameterDictionary properties{{"Stars", 5}};
    controller->TrackEvent("RateUs", &properties, true);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AdjustProviderTest, AnEventCarriesTheUserIdTheGameTimeAndThenItsParameters) {
    CreateAfterInstall();
    controller->SetUserId("u-7");
    // One value of each kind shows how it turns into text: 5 gives "5", 0.5 gives "0.5" and true
    // gives "True" with a capital letter. The line is compared whole, so the order of the
    // parameters counts as well.
    const ParameterDictionary properties{{"Level", 5}, {"Ratio", 0.5}, {"Hero", true}, {"Quest", "Q1"}};
    controller->TrackEvent("PlayerLevelUp", &properties, false);
    EXPECT_EQ(
        Calls(),
        (Texts{
            R"(addSessionCallbackParameter(key="UserId", value="u-7"))",
            R"(trackEvent(eventToken="tok-level", callback:UserId="u-7", callback:GameTime="42", callback:Level="5", callback:Ratio="0.5", callback:Hero="True", callback:Quest="Q1"))"}));
}

// The parameter is either no value, where SetUserId is never called, or an empty text, where it is
// called with "". An event must look the same in both cases.
class AdjustNoUserIdTest : public AdjustProviderTest,
                           public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(AdjustNoUserIdTest, WithoutAUserIdAnEventCarriesOnlyTheGameTime) {
    CreateAfterInstall();
    if (GetParam()) controller->SetUserId(*GetParam());
    controller->TrackEvent("PlayerLevelUp", nullptr, true);
    // An empty id must leave callback:UserId out altogether, not send it empty. Only events are
    // compared, so the test says nothing about session parameters.
    EXPECT_EQ(TrackedEvents(), Texts{R"(trackEvent(eventToken="tok-level", callback:GameTime="42"))"});
}

INSTANTIATE_TEST_SUITE_P(Ids, AdjustNoUserIdTest, ::testing::Values(std::nullopt, std::string()),
                         [](const auto& info) { return info.param ? "Empty" : "None"; });

TEST_F(AdjustProviderTest, TheInstallEventComesBeforeTheUserIdAndAnAbsentInstallerGoesAsEmptyText) {
    Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    // The controller gets the id before it has a provider and hands it on during creation. The
    // install event is sent before that, so its line carries no callback:UserId, and the id
    // follows as a session parameter. The install mode also has to be set before Create(), as the
    // event reports it.
    controller->SetUserId("u-7");
    Create();
    EXPECT_EQ(
        Calls(),
        (Texts{
            R"(start(appToken="app-token", environment="production", logLevel="Info", attributionChangedDelegate=true, sceneName="Adjust"))",
            R"(trackEvent(eventToken="tok-install", callback:GameTime="42", callback:InstallSource="", callback:InstallMode="Store"))",
            R"(addSessionCallbackParameter(key="UserId", value="u-7"))"}));
}

TEST_F(AdjustProviderTest, AnInstallEventWithoutATokenIsDroppedButItsFlagIsSet) {
    config->eventTokens.clear();
    Create();
    EXPECT_TRUE(TrackedEvents().empty());
    // The flag records that the install was handled, not that an event went out. A token added to
    // the config later therefore brings no install event for this player.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("AdjustAnalyticsProvider_InstallSent"), 1);
}

// Setting one property, setting several and removing one are all tried, as each takes its own way
// through the controller. None may leave a call at the client.
TEST_F(AdjustProviderTest, UserPropertiesAreNotSent) {
    CreateAfterInstall();
    controller->UserProperties().SetProperty("PlayerLevel", 3, true);
    controller->UserProperties().SetProperties({{"Quest", "Q1"}}, true);
    controller->UserProperties().UnsetProperty("Quest", true);
    EXPECT_TRUE(Calls().empty());
}

// The campaign and the referrer can each be absent or empty, which are separate cases here though
// the expected text treats them alike.
struct CampaignCase {
    const char* name;
    std::optional<std::string> campaign;
    std::optional<std::string> referrer;
    std::string text;
};

class AdjustCampaignTest : public AdjustProviderTest, public ::testing::WithParamInterface<CampaignCase> {};

// The bar is placed only between two texts that are not empty: "c" and "r" give "c|r", while ""
// and "r" give "r" and not "|r". With neither, the result is an empty text. The listener and the
// user property must both get the same joined text.
TEST_P(AdjustCampaignTest, JoinsTheCampaignAndTheFacebookReferrer) {
    CreateAfterInstall();
    ::Adjust::Adjust::ReportAttribution(
        {.adid = "A1", .network = "Meta", .campaign = GetParam().campaign, .fbInstallReferrer = GetParam().referrer});
    RunFrame();
    EXPECT_EQ(arrivals, Texts{GetParam().text + "/Meta/callback"});
    EXPECT_EQ(controller->UserProperties().ImportantProperties().at("Adj_Campaign"), AnalyticsValue(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Campaigns, AdjustCampaignTest,
                         ::testing::Values(CampaignCase{"Both", "c", "r", "c|r"},
                                           CampaignCase{"ReferrerOnly", std::nullopt, "r", "r"},
                                           CampaignCase{"CampaignOnly", "c", std::nullopt, "c"},
                                           CampaignCase{"Neither", std::nullopt, std::nullopt, ""},
                                           CampaignCase{"EmptyCampaign", "", "r", "r"},
                                           CampaignCase{"EmptyReferrer", "c", "", "c"}),
                         Testing::CaseName());

TEST_F(AdjustProviderTest, AbsentIdAndNetworkBecomeEmptyTexts) {
    CreateAfterInstall();
    ::Adjust::Adjust::ReportAttribution({.campaign = "c"});
    RunFrame();
    // The empty part between the slashes is the absent network.
    EXPECT_EQ(arrivals, Texts{"c//callback"});
    const ParameterDictionary& important = controller->UserProperties().ImportantProperties();
    EXPECT_EQ(important.at("Adj_Id"), AnalyticsValue(""));
    EXPECT_EQ(important.at("Adj_Network"), AnalyticsValue(""));
    // Only the first line is compared, because a first attribution also makes the controller log
    // its event. Absent members still show their label, followed by nothing.
    EXPECT_EQ(LogTexts()[0],
              "[AdjustAnalyticsProvider] Attribution: adid: , network: , adgroup: , campaign: c, creative: , "
              "clickLabel: , trackerName: , fbInstallReferrer: ");
}

TEST_F(AdjustProviderTest, TheFirstArrivalSendsOneAttributionEventToEveryProvider) {
    CreateAfterInstall();
    // The second provider has an install flag of its own. With it set, creation sends no install
    // event that the Adjust provider would track as well. The journal and the log are cleared
    // afterwards to drop what creation left there.
    Engine::PlayerPrefs::SetInt("RecordingProvider_InstallSent", 1);
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("R"));
    RecordingProvider::journal.clear();
    ClearLog();
    ::Adjust::Adjust::ReportAttribution({.adid = "A1",
                                         .network = "Meta",
                                         .adgroup = "G",
                                         .campaign = "Spring",
                                         .creative = "Blue",
                                         .clickLabel = "L",
                                         .trackerName = "Meta::Spring",
                                         .fbInstallReferrer = "fb"});
    RunFrame();
    EXPECT_EQ(LogTexts(),
              (Texts{"[AdjustAnalyticsProvider] Attribution: adid: A1, network: Meta, adgroup: G, campaign: Spring, "
                     "creative: Blue, clickLabel: L, trackerName: Meta::Spring, fbInstallReferrer: fb",
                     "[AnalyticsController] Track event Attribution"}));
    // The properties go out before the event, so a provider already holds them when the event
    // arrives.
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"R SetUserProperties {Adj_Id: A1, Adj_Network: Meta, Adj_Campaign: Spring|fb} !",
                     "R TrackEvent Attribution {Id: A1, Network: Meta, Campaign: Spring|fb} !"}));
    // The Adjust provider is among the receivers of the event it caused, and sends it on under the
    // "Attribution" token. The properties leave no trace at the client.
    EXPECT_EQ(
        TrackedEvents(),
        Texts{
            R"(trackEvent(eventToken="tok-attribution", callback:GameTime="42", callback:Id="A1", callback:Network="Meta", callback:Campaign="Spring|fb"))"});
    // This flag limits the event to one per installation, also across starts.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Adjust_AttributionSent"), 1);

    // The second attribution has no campaign, so Adj_Campaign must become empty and not keep
    // "Spring|fb" from the first one.
    RecordingProvider::journal.clear();
    ::Adjust::Adjust::ReportAttribution({.adid = "A1", .network = "Organic"});
    RunFrame();
    EXPECT_EQ(RecordingProvider::journal,
              Texts{"R SetUserProperties {Adj_Id: A1, Adj_Network: Organic, Adj_Campaign: } !"})
        << "later arrivals set the properties but send no event";
    EXPECT_EQ(arrivals, (Texts{"Spring|fb/Meta/callback", "/Organic/callback"}));
    EXPECT_EQ(TrackedEvents().size(), 1u);
}

TEST_F(AdjustProviderTest, NoAttributionEventAtLaterStarts) {
    // Stands for a start after the one that sent the event. Only the event is held back: the
    // listener and the user properties still get the attribution.
    Engine::PlayerPrefs::SetInt("Adjust_AttributionSent", 1);
    CreateAfterInstall();
    ::Adjust::Adjust::ReportAttribution({.adid = "A1"});
    RunFrame();
    EXPECT_TRUE(TrackedEvents().empty());
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(controller->UserProperties().ImportantProperties().contains("Adj_Id"));
}

TEST_F(AdjustProviderTest, TheDelayedQueryRunsOnceAfterTheDelayOfGameTime) {
    // Nine of the ten units of game time bring no query, and two more pass the delay. The last 30
    // would show a query that repeats.
    config->getAttributionDelay = 10;
    CreateAfterInstall();
    ::Adjust::Adjust::ReportAttribution({.network = "Meta"});
    RunFrame();
    Advance(9.0, 9);
    EXPECT_EQ(arrivals, Texts{"/Meta/callback"});
    Advance(2.0, 2);
    // The query hands over the same attribution the callback already brought. It is not filtered
    // as a duplicate, so listeners must cope with getting it twice.
    EXPECT_EQ(arrivals, (Texts{"/Meta/callback", "/Meta/query"}));
    Advance(30.0, 3);
    const Texts calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getAttribution()"), 1);
}

// The delay is the default of 10, so 11 is enough. The client is asked, but with no attribution to
// return there is neither a log line nor a call to the listener.
TEST_F(AdjustProviderTest, TheDelayedQueryWithoutAnAttributionProcessesNothing) {
    CreateAfterInstall();
    Advance(11.0, 11);
    EXPECT_EQ(Calls(), Texts{"getAttribution()"});
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(LogTexts().empty());
}

TEST_F(AdjustProviderTest, InsideTheEditorOnlyTheCallbackDeliversAttributions) {
    Engine::Application::SetIsEditor(true);
    CreateAfterInstall();
    // Twice the default delay, so a query that was merely late would show. The callback is then
    // tried separately, as it has to work in the editor too.
    Advance(20.0, 20);
    EXPECT_TRUE(Calls().empty());
    ::Adjust::Adjust::ReportAttribution({.network = "Meta"});
    RunFrame();
    EXPECT_EQ(arrivals, Texts{"/Meta/callback"});
}

TEST_F(AdjustProviderTest, AProviderThatGoesTakesItsQueryAndItsCallbackWithIt) {
    CreateAfterInstall();
    // The controller takes its provider with it. The fixture's listener is still subscribed, so an
    // empty arrivals list proves that the provider's own callback is gone, and the empty call list
    // proves the same for the pending query.
    controller.reset();
    ::Adjust::Adjust::ReportAttribution({.network = "Meta"});
    Advance(20.0, 20);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(AdjustProviderTest, AVerifiedPurchaseSetsTheNetRevenueAndTheTransaction) {
    CreateAfterInstall();
    controller->SetUserId("u-7");
    // The net revenue is 85 percent of the price, so 10.00 gives 8.5. The order id comes out of
    // the receipt, while the transaction id is sent twice: as a callback parameter and as the
    // event's own transactionId.
    controller->TrackPurchaseVerified(MakeProduct("gems_100", "10.00", "EUR", "T-1", GooglePlayReceipt("GPA.1")));
    EXPECT_EQ(
        TrackedEvents(),
        Texts{
            R"(trackEvent(eventToken="tok-verified", callback:UserId="u-7", callback:GameTime="42", callback:SKU="gems_100", callback:TransactionId="T-1", callback:OrderId="GPA.1", revenue=8.5, currency="EUR", transactionId="T-1"))"});
}

struct UnverifiedCase {
    const char* price;
    std::string revenue;
};

void PrintTo(const UnverifiedCase& c, std::ostream* os) { *os << c.price; }

class AdjustUnverifiedPurchaseTest : public AdjustProviderTest, public ::testing::WithParamInterface<UnverifiedCase> {};

// The amount and the currency travel only as callback parameters. The expected line has no
// revenue= or currency= part, so the client is never told of revenue for a purchase that is not
// verified.
TEST_P(AdjustUnverifiedPurchaseTest, SendsTheNetPriceAsRevenueTextWithoutSettingRevenue) {
    CreateAfterInstall();
    controller->TrackPurchaseUnverified(MakeProduct("gems_100", GetParam().price, "USD", "T-2"));
    EXPECT_EQ(
        TrackedEvents(),
        Texts{
            R"(trackEvent(eventToken="tok-unverified", callback:GameTime="42", callback:SKU="gems_100", callback:TransactionId="T-2", callback:OrderId="T-2", callback:Revenue=")" +
            GetParam().revenue + R"(", callback:Currency="USD"))"});
}

// The net price is not rounded to cents: 4.99 times 0.85 stays 4.2415. A price of 0 still sends
// its event, and a very large amount is written with an exponent, here "1.7E+16".
INSTANTIATE_TEST_SUITE_P(Prices, AdjustUnverifiedPurchaseTest,
                         ::testing::Values(UnverifiedCase{"10.00", "8.5"}, UnverifiedCase{"4.99", "4.2415"},
                                           UnverifiedCase{"0", "0"}, UnverifiedCase{"0.99", "0.8415"},
                                           UnverifiedCase{"20000000000000000", "1.7E+16"}));

TEST_F(AdjustProviderTest, AMalformedReceiptStopsThePurchaseEvent) {
    CreateAfterInstall();
    // The error passes through the controller to the caller, and it must be raised before the
    // event goes out, so that no event with a partial set of parameters is sent.
    EXPECT_THROW(
        controller->TrackPurchaseVerified(MakeProduct("gems", "1.00", "USD", "T-1", R"({"Store":"GooglePlay"})")),
        ReceiptFormatError);
    EXPECT_TRUE(TrackedEvents().empty());
}

TEST_F(AdjustProviderTest, AMissingReceiptGivesTheOrderIdUnknown) {
    CreateAfterInstall();
    // An absent receipt, unlike a malformed one, does not stop the event. It costs one log line,
    // and the order id becomes "unknown".
    controller->TrackPurchaseVerified(MakeProduct("gems", "1.00", "USD", "T-1", std::nullopt));
    EXPECT_EQ(LogTexts(), (Texts{"[AnalyticsController] Track purchase verified gems",
                                 "[AdjustAnalyticsProvider] No product receipt"}));
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(TrackedEvents().size(), 1u);
    EXPECT_NE(TrackedEvents()[0].find(R"(callback:OrderId="unknown")"), std::string::npos);
}

}  // namespace
