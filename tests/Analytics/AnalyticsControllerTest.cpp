/*
 * Drives an AnalyticsController with recording providers and a test processor, then compares two
 * traces: the static RecordingProvider::journal, which holds the calls the providers received, and
 * the log texts. A call enters through the controller, its property store or the processor, and
 * the controller passes it to its providers in creation order. The traces are compared exactly, so
 * a surplus call fails a test as surely as a missing one. Start-up order matters: Init and
 * CreateProcessor must both precede CreateProvider, and the tests on the plain engine fixture
 * leave steps out or reorder them to show the effect.
 */
#include "Analytics/AnalyticsController.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace AnalyticsTesting;
using Texts = std::vector<std::string>;

// Providers "A" and "B", created with their install events already sent, and an empty journal.
class TwoProvidersTest : public ControllerTest {
protected:
    // The flag must be set before the first CreateProvider, which otherwise sends an install
    // event. Both providers have the same class, so one key covers them. Journal and log are
    // cleared last because creation itself writes "Activate" and "Create provider" entries.
    void SetUp() override {
        ControllerTest::SetUp();
        Engine::PlayerPrefs::SetInt("RecordingProvider_InstallSent", 1);
        controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A"));
        controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("B"));
        RecordingProvider::journal.clear();
        ClearLog();
    }
};

TEST_F(ControllerTest, WithoutProvidersAnEventIsOnlyLoggedAndAPropertyDoesNothing) {
    controller->TrackEvent("Install", nullptr, true);
    controller->SetUserProperty("PlayerLevel", 3, true);
    // The exact comparison also shows that SetUserProperty writes no log line; a second entry
    // would fail it.
    EXPECT_EQ(LogTexts(), Texts{"[AnalyticsController] Track event Install"});
    EXPECT_TRUE(RecordingProvider::journal.empty());
}

TEST_F(ControllerTest, AnIdSetBeforeAProviderReachesItAfterItsInitAndBeforeItJoins) {
    controller->SetUserId("abc");
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
    controller->TrackEvent("RateUs", nullptr, true);
    // The stored id arrives after the install event, so a provider cannot count on knowing the
    // user when it handles Install.
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"P Activate", "P TrackEvent Install {InstallSource: absent, InstallMode: Unknown} !",
                     "P SetUserId abc", "P TrackEvent RateUs (none) !"}));
    // "Set userId" is logged once, at the caller's request; handing the stored id to the new
    // provider adds no line.
    EXPECT_EQ(LogTexts(),
              (Texts{"[AnalyticsController] Set userId abc", "[AnalyticsController] Create provider RecordingProvider",
                     "[AnalyticsController] Track event RateUs"}));
}

TEST_F(ControllerTest, AnEmptyIdIsStoredButNotHandedToNewProviders) {
    controller->SetUserId("");
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
    // With "abc" in the test above, a SetUserId entry follows the install event; with an empty id
    // the journal ends at Install.
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"P Activate", "P TrackEvent Install {InstallSource: absent, InstallMode: Unknown} !"}));
    EXPECT_EQ(LogTexts()[0], "[AnalyticsController] Set userId ");
}

TEST_F(ControllerTest, CreatingAProviderWithoutItsAssetFailsAndChangesNothing) {
    // The pointer is null but typed. EXPECT_THROW asks for std::invalid_argument, so the plain
    // std::logic_error that reports a skipped start-up step would not satisfy it.
    EXPECT_THROW(controller->CreateProvider<RecordingProvider>(std::shared_ptr<RecordingConfig>()),
                 std::invalid_argument);
    EXPECT_TRUE(LogTexts().empty());
    EXPECT_TRUE(RecordingProvider::journal.empty());
}

TEST_F(ControllerTest, AFreshControllerIsTheSingletonWithAMultiplierOf085) {
    EXPECT_EQ(&AnalyticsController::Instance(), controller.get());
    // The same multiplier that a store tax of 15 percent gives: 1 - 15/100 = 0.85.
    EXPECT_EQ(controller->PriceMultiplier(), 0.85);
}

// One row per setter call. inPercent picks the setter, and argument is a double for both, so
// percentages are cast back to whole numbers before the call.
struct TaxCase {
    const char* name;
    bool inPercent;
    double argument;
    double multiplier;
    std::string line;
};

class StoreTaxTest : public ControllerTest, public ::testing::WithParamInterface<TaxCase> {};

TEST_P(StoreTaxTest, SetsTheMultiplierAndLogsIt) {
    const TaxCase& c = GetParam();
    if (c.inPercent) {
        controller->SetStoreTaxInPercent(static_cast<std::int32_t>(c.argument));
    } else {
        controller->SetStoreTaxAsMultiplier(c.argument);
    }
    // Compared without tolerance: 30 percent must give the very double that the literal 0.7 stands
    // for.
    EXPECT_EQ(controller->PriceMultiplier(), c.multiplier);
    EXPECT_EQ(LogTexts(), Texts{c.line});
}

// The percentage is not clamped: -20 gives 1 + 20/100 = 1.2, a price above the local one. The
// one-third row separates value from text: the multiplier keeps its full double precision while
// the log shows 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreTaxTest,
    ::testing::Values(TaxCase{"Percent15", true, 15, 0.85, "[AnalyticsController] Set store tax 15"},
                      TaxCase{"Percent0", true, 0, 1.0, "[AnalyticsController] Set store tax 0"},
                      TaxCase{"Percent30", true, 30, 0.7, "[AnalyticsController] Set store tax 30"},
                      TaxCase{"PercentNegative", true, -20, 1.2, "[AnalyticsController] Set store tax -20"},
                      TaxCase{"Multiplier", false, 0.7, 0.7, "[AnalyticsController] Set store price multiplier 0.7"},
                      TaxCase{"MultiplierThird", false, 1.0 / 3.0, 1.0 / 3.0,
                              "[AnalyticsController] Set store price multiplier 0.333333333333333"}),
    Testing::CaseName());

TEST_F(ControllerTest, GameTimeAsksTheCallbackAtEveryRead) {
    EXPECT_EQ(controller->GameTime(), 42);
    // Changes the variable behind the callback without telling the controller. A value remembered
    // from Init or from the first read would still be 42.
    gameTime = 43;
    EXPECT_EQ(controller->GameTime(), 43);
}

using ControllerBeforeInitTest = Testing::EngineTest;

TEST_F(ControllerBeforeInitTest, GameTimeNamesTheMissingCallback) {
    AnalyticsController controller;
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared; FAIL
    // covers the case where nothing is thrown.
    try {
        (void)controller.GameTime();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "GameTime read before Init: no GetGameTimeCallbackDelegate has been given");
    }
}

TEST_F(TwoProvidersTest, PassesEveryCallToEveryProviderInCreationOrder) {
    const ParameterDictionary properties{{"Level", 2}};
    controller->SetUserId("u1");
    controller->SetUserProperty("PlayerLevel", 2, true);
    controller->SetUserProperties(properties, false);
    controller->TrackEvent("PlayerLevelUp", &properties, false);
    controller->TrackPurchaseUnverified(MakeProduct("coins"));
    controller->TrackPurchaseVerified(MakeProduct("gems"));
    // Each call reaches A and then B before the next call starts. The "!" marks important = true,
    // so its absence on SetUserProperties and TrackEvent shows that false is passed on unchanged.
    EXPECT_EQ(
        RecordingProvider::journal,
        (Texts{"A SetUserId u1", "B SetUserId u1", "A SetUserProperty PlayerLevel=2 !",
               "B SetUserProperty PlayerLevel=2 !", "A SetUserProperties {Level: 2}", "B SetUserProperties {Level: 2}",
               "A TrackEvent PlayerLevelUp {Level: 2}", "B TrackEvent PlayerLevelUp {Level: 2}",
               "A TrackPurchaseUnverified coins", "B TrackPurchaseUnverified coins", "A TrackPurchaseVerified gems",
               "B TrackPurchaseVerified gems"}));
    // Six calls leave four lines: setting one property or several is not logged.
    EXPECT_EQ(LogTexts(),
              (Texts{"[AnalyticsController] Set userId u1", "[AnalyticsController] Track event PlayerLevelUp",
                     "[AnalyticsController] Track purchase unverified coins",
                     "[AnalyticsController] Track purchase verified gems"}));
}

// The changes are made on the store, not through the controller's own setters. Each kind keeps its
// form on the way: a single value, a batch and a removal arrive as three different provider calls.
TEST_F(TwoProvidersTest, StoreChangesReachEveryProviderFromInitOn) {
    controller->UserProperties().SetProperty("PlayerLevel", 3, true);
    controller->UserProperties().SetProperties({{"Quest", "Q1"}}, false);
    controller->UserProperties().UnsetProperty("Quest", false);
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"A SetUserProperty PlayerLevel=3 !", "B SetUserProperty PlayerLevel=3 !",
                     "A SetUserProperties {Quest: Q1}", "B SetUserProperties {Quest: Q1}", "A UnsetUserProperty Quest",
                     "B UnsetUserProperty Quest"}));
    EXPECT_TRUE(LogTexts().empty());
}

// A start-up step left out: CreateProvider refuses before anything changes, so no client is started,
// no install flag is written and no provider joins the list.
struct MissingStep {
    const char* name;
    bool init;
    // Makes Init receive an empty delegate; it has no effect when init is false.
    bool emptyCallback;
    bool processor;
    const char* error;
    // GoogleTest finds this function by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const MissingStep& step, std::ostream* os) { *os << step.name; }
};

class CreateProviderTooEarlyTest : public Testing::EngineTest, public ::testing::WithParamInterface<MissingStep> {};

TEST_P(CreateProviderTooEarlyTest, FailsAndChangesNothing) {
    // The journal is static and so outlives a single test; entries left by an earlier one would
    // break the check for an empty journal.
    RecordingProvider::journal.clear();
    AnalyticsController fresh;
    if (GetParam().init) {
        fresh.Init(GetParam().emptyCallback ? AnalyticsController::GetGameTimeCallbackDelegate()
                                            : AnalyticsController::GetGameTimeCallbackDelegate([] { return 0; }));
    }
    if (GetParam().processor) fresh.CreateProcessor<TestProcessor>();
    // Creating the processor writes a log line of its own, which must not count against the
    // refused call.
    ClearLog();
    try {
        fresh.CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
    EXPECT_TRUE(LogTexts().empty());
    EXPECT_TRUE(RecordingProvider::journal.empty()) << "the provider was not activated";
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("RecordingProvider_InstallSent"));
    // Had the refused provider joined the list in spite of the exception, this event would show up
    // in the journal.
    fresh.TrackEvent("RateUs", nullptr, true);
    EXPECT_TRUE(RecordingProvider::journal.empty()) << "no provider was added";
}

// The processor is checked before Init, so with both missing the error names the processor. An
// Init with an empty callback counts as no Init at all.
INSTANTIATE_TEST_SUITE_P(
    Steps, CreateProviderTooEarlyTest,
    ::testing::Values(
        MissingStep{"NoProcessor", true, false, false, "Processor must be created before creating a provider"},
        MissingStep{"NoProcessorNorInit", false, false, false, "Processor must be created before creating a provider"},
        MissingStep{"NoInit", false, false, true, "Init must be called before creating a provider"},
        MissingStep{"InitWithoutCallback", true, true, true, "Init must be called before creating a provider"}),
    Testing::CaseName());

TEST_F(ControllerBeforeInitTest, StoreChangesReachNoProvider) {
    RecordingProvider::journal.clear();
    Engine::PlayerPrefs::SetInt("RecordingProvider_InstallSent", 1);
    AnalyticsController controller;
    controller.CreateProcessor<TestProcessor>();
    // The controller does not listen to the store until Init. This value stays in the store, but
    // no provider hears of the change, while the change to 4 below is passed on.
    controller.UserProperties().SetProperty("PlayerLevel", 3, true);
    controller.Init([] { return 0; });
    controller.CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
    controller.UserProperties().SetProperty("PlayerLevel", 4, true);
    EXPECT_EQ(RecordingProvider::journal, (Texts{"P Activate", "P SetUserProperty PlayerLevel=4 !"}))
        << "the change made before Init is not passed on later";
}

TEST_F(TwoProvidersTest, EveryProviderReadsTheSameDictionaryObjectOrItsAbsence) {
    const ParameterDictionary properties{{"Level", 2}};
    controller->TrackEvent("PlayerLevelUp", &properties, true);
    controller->TrackEvent("RateUs", nullptr, true);
    // Addresses are compared, not contents: A and B read the caller's own dictionary, and a null
    // pointer stays null instead of turning into an empty dictionary.
    EXPECT_EQ(RecordingProvider::eventDictionaries,
              (std::vector<const ParameterDictionary*>{&properties, &properties, nullptr, nullptr}));
}

TEST_F(ControllerTest, AFailingProviderStopsThePassAndTheCallerSeesTheFailure) {
    // Without the flag, creating B would already throw, because its install event goes through the
    // TrackEvent that is set to fail.
    Engine::PlayerPrefs::SetInt("RecordingProvider_InstallSent", 1);
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A"));
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("B", "TrackEvent"));
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("C"));
    RecordingProvider::journal.clear();
    EXPECT_THROW(controller->TrackEvent("RateUs", nullptr, true), std::runtime_error);
    // B records the call and then throws, so it appears here while C, next in line, does not. A's
    // delivery is not undone.
    EXPECT_EQ(RecordingProvider::journal, (Texts{"A TrackEvent RateUs (none) !", "B TrackEvent RateUs (none) !"}));
    // B fails in TrackEvent only, so this purchase gets past it and reaches C, the last in the
    // list.
    controller->TrackPurchaseVerified(MakeProduct("gems"));
    EXPECT_EQ(RecordingProvider::journal.back(), "C TrackPurchaseVerified gems") << "the list is unchanged";
}

TEST_F(ControllerTest, AReplacedProcessorStillReportsThroughTheController) {
    // Kept because CreateProcessor puts a new processor in place of this one. The call through it
    // below needs the replaced object to be still alive, and its log line shows that its reports
    // are still subscribed to the controller.
    TestProcessor* first = processor;
    controller->CreateProcessor<TestProcessor>();
    ASSERT_NE(TestProcessor::last, first);
    first->TrackEvent("RateUs", nullptr, true);
    TestProcessor::last->TrackEvent("TaskCompleted", nullptr, true);
    EXPECT_EQ(LogTexts(),
              (Texts{"[AnalyticsController] Create processor TestProcessor", "[AnalyticsController] Track event RateUs",
                     "[AnalyticsController] Track event TaskCompleted"}));
}

}  // namespace
