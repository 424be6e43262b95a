/*
 * Checks how a processor turns reports into events that subscribers hear, first with a bare
 * processor and then with one wired to a controller. Each of the three report kinds has its own
 * event, delivered during the call and never queued. In the wired tests the controller is the
 * subscriber, so a report travels from the processor through the controller to the log and the
 * providers. The wiring itself has an order: store first, then property collection, then
 * subscription.
 */
#include "Analytics/AnalyticsProcessor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Analytics/Support/AnalyticsTestSupport.h"

namespace {

using namespace AnalyticsTesting;
using Texts = std::vector<std::string>;

TEST(AnalyticsProcessorTest, AReportWithoutSubscribersIsDroppedNotKeptForLaterSubscribers) {
    TestProcessor processor;
    const ParameterDictionary properties{{"Level", 2}};
    processor.TrackEvent("PlayerLevelUp", &properties, true);
    processor.TrackPurchaseVerified(MakeProduct("gems"));
    processor.TrackPurchaseUnverified(MakeProduct("gems"));

    // Subscribing starts only now, after one report of each kind. The later reports use other
    // names, so a late delivery of "PlayerLevelUp" or "gems" would be visible in the result.
    std::vector<std::string> heard;
    processor.EventTrackedEvent().Subscribe(
        [&](const std::string& name, const ParameterDictionary*, bool) { heard.push_back("event " + name); });
    processor.PurchaseVerifiedTrackedEvent().Subscribe(
        [&](const Store::Product& product) { heard.push_back("verified " + product.definition.id); });
    processor.PurchaseUnverifiedTrackedEvent().Subscribe(
        [&](const Store::Product& product) { heard.push_back("unverified " + product.definition.id); });
    processor.TrackEvent("RateUs", nullptr, false);
    processor.TrackPurchaseVerified(MakeProduct("coins"));
    processor.TrackPurchaseUnverified(MakeProduct("keys"));
    EXPECT_EQ(heard, (Texts{"event RateUs", "verified coins", "unverified keys"}));
}

TEST(AnalyticsProcessorTest, EverySubscriberReceivesTheSameReportInSubscriptionOrder) {
    TestProcessor processor;
    std::vector<std::string> heard;
    std::vector<const ParameterDictionary*> dictionaries;
    auto listener = [&](const std::string& tag) {
        // tag is copied because it is a parameter of the outer lambda and ends when that returns;
        // heard and dictionaries live in the test body and are used by reference.
        return [&, tag](const std::string& name, const ParameterDictionary* properties, bool important) {
            heard.push_back(tag + " " + name + (important ? " !" : ""));
            dictionaries.push_back(properties);
        };
    };
    processor.EventTrackedEvent().Subscribe(listener("first"));
    processor.EventTrackedEvent().Subscribe(listener("second"));
    const ParameterDictionary properties{{"Level", 2}};
    processor.TrackEvent("PlayerLevelUp", &properties, true);
    EXPECT_EQ(heard, (Texts{"first PlayerLevelUp !", "second PlayerLevelUp !"}));
    // Both subscribers get the reporter's own pointer, so the dictionary has to outlive the
    // TrackEvent call.
    EXPECT_EQ(dictionaries, (std::vector<const ParameterDictionary*>{&properties, &properties}));
}

using ProcessorWiringTest = ControllerTest;

TEST_F(ProcessorWiringTest, InitCollectsPropertiesBeforeSubscribingWithTheStoreAlreadySet) {
    // The "with store" part records that the property store was already set when each hook ran, so
    // an override may use UserProperties() in both.
    EXPECT_EQ(TestProcessor::steps, (Texts{"CollectAllUserProperties with store", "SubscribeForEvents with store"}));
    EXPECT_EQ(processor->UserProperties(), &controller->UserProperties());
}

TEST_F(ProcessorWiringTest, AReportBeforeAnyProviderIsLoggedAndNotKeptForLaterProviders) {
    processor->TrackEvent("TaskCompleted", nullptr, false);
    // The log line shows that the controller heard the report although no provider could take it;
    // the provider created next receives just its install event.
    EXPECT_EQ(LogTexts(), Texts{"[AnalyticsController] Track event TaskCompleted"});
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"P Activate", "P TrackEvent Install {InstallSource: absent, InstallMode: Unknown} !"}));
}

TEST_F(ProcessorWiringTest, UnsubscribingTheVerifiedPurchaseLeavesTheOtherTwoReports) {
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("P"));
    RecordingProvider::journal.clear();
    // Unsubscribe must find the handler the controller registered itself, so the delegate is built
    // again from the same method and the same object.
    processor->PurchaseVerifiedTrackedEvent().Unsubscribe(
        Engine::Bind<&AnalyticsController::TrackPurchaseVerified>(controller.get()));
    processor->TrackPurchaseVerified(MakeProduct("gems"));
    processor->TrackPurchaseUnverified(MakeProduct("coins"));
    processor->TrackEvent("RateUs", nullptr, true);
    // No "gems" entry: the verified purchase has lost its way to the providers, while the other
    // two events keep theirs.
    EXPECT_EQ(RecordingProvider::journal, (Texts{"P TrackPurchaseUnverified coins", "P TrackEvent RateUs (none) !"}));
}

}  // namespace
