/*
 * The tests check what the Firebase provider sends for the events, purchases, user properties and
 * user id that a controller hands it, and how it fits them to its length limits. Each call passes
 * from the controller through the provider into a static record, which the tests compare as lines
 * or as typed arguments. Most tests start from CreateAfterInstall, so that start-up calls do not
 * mix with the ones under test. The config is shared with the provider, and a test may change it
 * after creation and see the effect at once.
 */
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/ReceiptFormatError.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace AnalyticsTesting;
using ::Firebase::Analytics::FirebaseAnalytics;
using Zelvo::Analytics::Firebase::FirebaseAnalyticsConfig;
using Zelvo::Analytics::Firebase::FirebaseAnalyticsProvider;
using Texts = std::vector<std::string>;

// `count` code units of 16 bits, all of them "a".
std::string Units(std::size_t count) { return std::string(count, 'a'); }

class FirebaseProviderTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        FirebaseAnalytics::Calls().Clear();
        config = std::make_shared<FirebaseAnalyticsConfig>();
    }

    // Created after its install event was sent at an earlier start; the client's record is empty.
    void CreateAfterInstall() {
        // The flag must be set before the provider is created, or the Install event would be sent.
        // The clearing afterwards removes what activation itself sends, such as the switch for
        // collection.
        Engine::PlayerPrefs::SetInt("FirebaseAnalyticsProvider_InstallSent", 1);
        controller->CreateProvider<FirebaseAnalyticsProvider>(config);
        FirebaseAnalytics::Calls().Clear();
    }
    static Texts Calls() { return FirebaseAnalytics::Calls().Lines(); }

    std::shared_ptr<FirebaseAnalyticsConfig> config;
};

// The fixture's controller was built before the installer name was set, so a second one is needed
// here. Its game time of 7 tells its events from those of the fixture, which use 42. Tier is a
// common property and is held back by the default settings.
TEST_F(FirebaseProviderTest, ActivationSwitchesCollectionOnAndSendsTheStoredImportantProperties) {
    Engine::Application::SetInstallerName("com.android.vending");
    AnalyticsController fresh;  // its store holds the installer name now
    fresh.Init([] { return 7; });
    fresh.CreateProcessor<TestProcessor>();
    fresh.UserProperties().SetProperty("Tier", "gold", false);
    fresh.CreateProvider<FirebaseAnalyticsProvider>(config);
    EXPECT_EQ(
        Calls(),
        (Texts{"SetAnalyticsCollectionEnabled(enabled=true)",
               R"(SetUserProperty(name="InstallerName", property="com.android.vending"))",
               R"(LogEvent(name="Install", InstallSource="com.android.vending", InstallMode="Unknown", GameTime=7))"}));
}

TEST_F(FirebaseProviderTest, WithCommonPropertiesAllowedActivationSendsThemToo) {
    config->setOnlyImportantUserProperties = false;
    controller->UserProperties().SetProperty("Tier", "gold", false);
    controller->CreateProvider<FirebaseAnalyticsProvider>(config);
    EXPECT_EQ(Calls(), (Texts{"SetAnalyticsCollectionEnabled(enabled=true)",
                              R"(SetUserProperty(name="InstallMode", property="Unknown"))",
                              R"(SetUserProperty(name="Tier", property="gold"))",
                              R"(LogEvent(name="Install", InstallMode="Unknown", GameTime=42))"}))
        << "an absent install source is left out of the parameters";
}

TEST_F(FirebaseProviderTest, WithTheDefaultsWhatIsNotImportantIsNotSent) {
    CreateAfterInstall();
    controller->TrackEvent("TaskCompleted", nullptr, false);
    controller->SetUserProperty("PlayerLevel", 3, false);
    controller->UserProperties().SetProperties({{"Quest", "Q1"}}, false);
    EXPECT_TRUE(Calls().empty());
    // The provider already exists, so these two changes take effect only because it consults the
    // shared config on each call.
    config->trackOnlyImportantEvents = false;
    config->setOnlyImportantUserProperties = false;
    controller->TrackEvent("TaskCompleted", nullptr, false);
    controller->SetUserProperty("PlayerLevel", 3, false);
    EXPECT_EQ(Calls(),
              (Texts{R"(LogEvent(name="TaskCompleted"))", R"(SetUserProperty(name="PlayerLevel", property="3"))"}));
}

// A null dictionary and an empty one are not the same: null sends no parameters at all, while an
// empty one still has GameTime added.
TEST_F(FirebaseProviderTest, AnEventWithoutADictionaryGoesByNameAloneAndAnEmptyOneGetsTheGameTime) {
    CreateAfterInstall();
    const ParameterDictionary empty;
    controller->TrackEvent("RateUs", nullptr, true);
    controller->TrackEvent("RateUs", &empty, true);
    EXPECT_EQ(Calls(), (Texts{R"(LogEvent(name="RateUs"))", R"(LogEvent(name="RateUs", GameTime=42))"}));
}

struct CutCase {
    const char* name;
    std::string given;
    std::string sent;
};

class FirebaseEventNameTest : public FirebaseProviderTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(FirebaseEventNameTest, IsCutToFortyUnits) {
    CreateAfterInstall();
    controller->TrackEvent(GetParam().given, nullptr, true);
    // An assertion that ends the test is needed here, as the next line would otherwise index an
    // empty record.
    ASSERT_EQ(FirebaseAnalytics::Calls().Calls().size(), 1u);
    EXPECT_EQ(FirebaseAnalytics::Calls().Calls()[0].arguments[0].value, Sdk::RecordedValue(GetParam().sent));
}

// In the last case 39 + 2 makes 41 units. A plain cut at 40 would keep half of the final
// character, so the whole character goes and 39 units remain.
INSTANTIATE_TEST_SUITE_P(Names, FirebaseEventNameTest,
                         ::testing::Values(CutCase{"FortyOne", Units(41), Units(40)},
                                           CutCase{"Forty", Units(40), Units(40)},
                                           // A character of two units is not split at the cut.
                                           CutCase{"PairAtTheCut", Units(39) + "\xF0\x9F\x8E\xAE", Units(39)}),
                         Testing::CaseName());

// The expected value carries its type, so the integer 7 and the text "7" count as different.
struct KindCase {
    const char* name;
    AnalyticsValue value;
    Sdk::RecordedValue sent;
};

class FirebaseParameterKindTest : public FirebaseProviderTest, public ::testing::WithParamInterface<KindCase> {};

// The whole argument list is compared, which also fixes the order: event name, the given
// parameter, then GameTime as a 64-bit integer.
TEST_P(FirebaseParameterKindTest, TheExactKindDecidesTheParameter) {
    CreateAfterInstall();
    const ParameterDictionary properties{{"Value", GetParam().value}};
    controller->TrackEvent("PlayerLevelUp", &properties, true);
    ASSERT_EQ(FirebaseAnalytics::Calls().Calls().size(), 1u);
    EXPECT_EQ(FirebaseAnalytics::Calls().Calls()[0].arguments,
              (std::vector<Sdk::RecordedArgument>{
                  {"name", std::string("PlayerLevelUp")}, {"Value", GetParam().sent}, {"GameTime", std::int64_t{42}}}));
}

class QuestRecord final : public AnalyticsObject {
public:
    std::string ToText() const override { return "Quest 7"; }
};

// Only Int32, Int64 and Double go out as numbers. A Float is sent as text even though a Double is
// not, and text longer than 100 units is cut, here from 150.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FirebaseParameterKindTest,
    ::testing::Values(KindCase{"Int32", AnalyticsValue(7), std::int64_t{7}},
                      KindCase{"Int64", AnalyticsValue(std::int64_t{-9000000000}), std::int64_t{-9000000000}},
                      KindCase{"Double", AnalyticsValue(1.5), 1.5},
                      KindCase{"Float", AnalyticsValue(1.5f), std::string("1.5")},
                      KindCase{"Bool", AnalyticsValue(true), std::string("True")},
                      KindCase{"Enum", AnalyticsValue(AnalyticsEnumValue{2, "DeveloperBuild"}),
                               std::string("DeveloperBuild")},
                      KindCase{"Decimal", AnalyticsValue(Store::Decimal::Parse("4.99")), std::string("4.99")},
                      KindCase{"Text", AnalyticsValue("Q1"), std::string("Q1")},
                      KindCase{"Object", AnalyticsValue(std::make_shared<const QuestRecord>()), std::string("Quest 7")},
                      KindCase{"LongText", AnalyticsValue(Units(150)), Units(100)}),
    Testing::CaseName());

TEST_F(FirebaseProviderTest, AnAbsentParameterIsLeftOut) {
    CreateAfterInstall();
    const ParameterDictionary properties{{"Source", AnalyticsValue()}, {"Level", 2}};
    controller->TrackEvent("PlayerLevelUp", &properties, true);
    EXPECT_EQ(Calls(), Texts{R"(LogEvent(name="PlayerLevelUp", Level=2, GameTime=42))"});
}

// Both long names have 41 units and shrink to the same 40, yet both are sent, as is the caller's
// GameTime of 1 beside the added 42. Parameters therefore have to be gathered in a list; a
// dictionary would merge them.
TEST_F(FirebaseProviderTest, ParameterNamesAreOnlyCutSoDuplicatesStay) {
    CreateAfterInstall();
    const ParameterDictionary properties{{"GameTime", 1}, {Units(40) + "x", 2}, {Units(40) + "y", 3}};
    controller->TrackEvent("PlayerLevelUp", &properties, true);
    EXPECT_EQ(Calls(), Texts{R"(LogEvent(name="PlayerLevelUp", GameTime=1, )" + Units(40) + "=2, " + Units(40) +
                             "=3, GameTime=42)"});
}

// Names and values have different limits: 30 units become 24 and 50 become 36.
TEST_F(FirebaseProviderTest, UserPropertyNamesAndValuesAreCut) {
    CreateAfterInstall();
    controller->SetUserProperty(Units(30), AnalyticsValue(Units(50)), true);
    EXPECT_EQ(Calls(), Texts{"SetUserProperty(name=\"" + Units(24) + "\", property=\"" + Units(36) + "\")"});
}

// The user id keeps all 50 units, unlike a property value, and the removal sends no call even when
// it is flagged as important.
TEST_F(FirebaseProviderTest, TheUserIdIsPassedWholeAndARemovalChangesNothing) {
    CreateAfterInstall();
    controller->SetUserId(Units(50));
    controller->UserProperties().UnsetProperty("InstallMode", true);
    EXPECT_EQ(Calls(), Texts{"SetUserId(userId=\"" + Units(50) + "\")"});
}

class FirebasePurchaseTest : public FirebaseProviderTest, public ::testing::WithParamInterface<bool> {};

// Prices go out without tax: 10.00 * 0.85 = 8.5 and 4.99 * 0.85 = 4.2415. The first order id is
// read from the Google Play receipt; the second product has the default receipt of another store,
// so its transaction id "T-2" is used instead.
TEST_P(FirebasePurchaseTest, PurchasesAreSentWhateverTheEventFilterSays) {
    config->trackOnlyImportantEvents = GetParam();
    CreateAfterInstall();
    controller->TrackPurchaseVerified(MakeProduct("gems_100", "10.00", "EUR", "T-1", GooglePlayReceipt("GPA.1")));
    controller->TrackPurchaseUnverified(MakeProduct("coins", "4.99", "USD", "T-2"));
    EXPECT_EQ(
        Calls(),
        (Texts{
            R"(LogEvent(name="Purchase", price=8.5, currency="EUR", transaction_id="T-1", item_id="gems_100", OrderId="GPA.1", GameTime=42))",
            R"(LogEvent(name="PurchaseUnverified", price=4.2415, currency="USD", transaction_id="T-2", item_id="coins", OrderId="T-2", GameTime=42))"}));
}

// Runs the test with the event filter off and on, expecting the same two calls both times.
INSTANTIATE_TEST_SUITE_P(Filters, FirebasePurchaseTest, ::testing::Bool());

// "[]" is valid JSON but not an object. The error reaches the caller, and it is raised before
// anything is logged, so no partial event is left behind.
TEST_F(FirebaseProviderTest, AMalformedReceiptStopsThePurchaseEvent) {
    CreateAfterInstall();
    EXPECT_THROW(controller->TrackPurchaseVerified(MakeProduct("gems", "1.00", "USD", "T-1", "[]")),
                 ReceiptFormatError);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
