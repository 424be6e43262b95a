/*
 * Publishes game messages on the shared bus and checks what the analytics processor makes of them
 * at each service client. Every message case goes from Publish through the controller's log to the
 * recorded client calls, with the start's own calls cleared beforehand. Which client gets an event
 * depends on the configuration written by StartupTest: Adjust needs a token for the event name,
 * and Firebase is set to important events only. Further tests destroy the manager to show that its
 * processor leaves the bus, and check the profile's properties recorded at the start.
 */
#include "Scripts/Analytics/GameAnalyticsProcessor.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Analytics/GameMessages.h"
#include "tests/Scripts/Analytics/StartupScene.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace ScriptsTesting;
using namespace Zelvo::Game;

Store::Product ShieldPack() {
    Store::Product product;
    product.definition.id = "shield_pack";
    // With the store tax of 15 percent, the clients are sent 4.99 x 0.85 = 4.2415 as the revenue.
    product.metadata.localizedPrice = Store::Decimal::Parse("4.99");
    product.metadata.isoCurrencyCode = "EUR";
    product.transactionId = "T-9";
    product.receipt = R"({"Store":"AppleAppStore"})";
    return product;
}

// The game with analytics started and every provider created; what the clients received during the
// start is cleared.
class GameProcessorTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Must follow the base set-up, which writes the configuration, and come before the
        // clearing, or the install event would turn up in every case's lists.
        StartAndRunAFrame();
        ClientCalls::Clear();
        ClearLog();
    }

    static GameMessageBus& Bus() { return GameServices::Bus(); }
};

struct MessageCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and reach the bus
    // through GameServices rather than through the fixture.
    void (*publish)();
    Texts log;
    Texts adjust;
    Texts firebase;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class GameProcessorMessageTest : public GameProcessorTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(GameProcessorMessageTest, EachMessageReachesEveryClientAsItsReport) {
    const MessageCase& c = GetParam();
    // No frame is run before the checks: the log and the client calls must be there when Publish
    // returns.
    c.publish();
    EXPECT_EQ(LogTexts(), c.log);
    const ClientCalls calls = ClientCalls::Now();
    EXPECT_EQ(calls.adjust, c.adjust);
    EXPECT_EQ(calls.firebase, c.firebase);
    EXPECT_EQ(calls.crashlytics, Texts{});  // the crash-report service takes no events
    EXPECT_EQ(calls.firebaseApp, Texts{});
}

// TutorialCompleted and CheatDetected have no entry in eventTokens, so their Adjust lists are
// empty. The two rewarded-ad events are the ones Firebase does not get.
INSTANTIATE_TEST_SUITE_P(
    Messages, GameProcessorMessageTest,
    ::testing::Values(
        MessageCase{
            "QuestCompleted",
            [] { GameServices::Bus().Publish(QuestCompletedMessage{"q-7"}); },
            {"[AnalyticsController] Track event QuestCompleted"},
            {R"(trackEvent(eventToken="tok-quest", callback:UserId="player-1", callback:GameTime="12", callback:QuestId="q-7"))"},
            {R"(LogEvent(name="QuestCompleted", QuestId="q-7", GameTime=12))"}},
        MessageCase{
            "PlayerLevelUp",
            [] { GameServices::Bus().Publish(PlayerLevelUpMessage{4}); },
            {"[AnalyticsController] Track event PlayerLevelUp"},
            {R"(trackEvent(eventToken="tok-level", callback:UserId="player-1", callback:GameTime="12", callback:PlayerLevel="4"))"},
            {R"(LogEvent(name="PlayerLevelUp", PlayerLevel=4, GameTime=12))"}},
        MessageCase{"TutorialCompletedHasNoAttributionToken",
                    [] { GameServices::Bus().Publish(TutorialCompletedMessage{"aim"}); },
                    {"[AnalyticsController] Track event TutorialCompleted"},
                    {},
                    {R"(LogEvent(name="TutorialCompleted", Step="aim", GameTime=12))"}},
        MessageCase{"RewardedAdStartedIsNotImportant",
                    [] {
                        // False reports the start of the ad, which has no Adjust token either, so
                        // the event appears in the log alone.
                        GameServices::Bus().Publish(RewardedAdMessage{"shop", false});
                    },
                    {"[AnalyticsController] Track event RewardedAdStarted"},
                    {},
                    {}},
        MessageCase{
            "RewardedAdRewardedIsNotImportant",
            [] {
                // True reports the earned reward. This event has the token tok-rewarded, so Adjust
                // receives it although Firebase does not.
                GameServices::Bus().Publish(RewardedAdMessage{"shop", true});
            },
            {"[AnalyticsController] Track event RewardedAdRewarded"},
            {R"(trackEvent(eventToken="tok-rewarded", callback:UserId="player-1", callback:GameTime="12", callback:Placement="shop"))"},
            {}},
        MessageCase{"CheatDetected",
                    [] { GameServices::Bus().Publish(CheatDetectedMessage{"speed"}); },
                    {"[AnalyticsController] Track event CheatDetected"},
                    {},
                    {R"(LogEvent(name="CheatDetected", Reason="speed", GameTime=12))"}},
        MessageCase{
            "PurchaseVerified",
            [] {
                // A verified purchase passes revenue, currency and transaction id to Adjust as
                // fields of the event itself, under the verified token.
                GameServices::Bus().Publish(PurchaseCompletedMessage{ShieldPack(), true});
            },
            {"[AnalyticsController] Track purchase verified shield_pack"},
            {R"(trackEvent(eventToken="tok-verified", callback:UserId="player-1", callback:GameTime="12", callback:SKU="shield_pack", callback:TransactionId="T-9", callback:OrderId="T-9", revenue=4.2415, currency="EUR", transactionId="T-9"))"},
            {R"(LogEvent(name="Purchase", price=4.2415, currency="EUR", transaction_id="T-9", item_id="shield_pack", OrderId="T-9", GameTime=12))"}},
        MessageCase{
            "PurchaseUnverified",
            [] {
                // An unverified purchase gives Adjust the same amount only as callback parameters,
                // with no revenue field, and goes to Firebase as PurchaseUnverified instead of
                // Purchase.
                GameServices::Bus().Publish(PurchaseCompletedMessage{ShieldPack(), false});
            },
            {"[AnalyticsController] Track purchase unverified shield_pack"},
            {R"(trackEvent(eventToken="tok-unverified", callback:UserId="player-1", callback:GameTime="12", callback:SKU="shield_pack", callback:TransactionId="T-9", callback:OrderId="T-9", callback:Revenue="4.2415", callback:Currency="EUR"))"},
            {R"(LogEvent(name="PurchaseUnverified", price=4.2415, currency="EUR", transaction_id="T-9", item_id="shield_pack", OrderId="T-9", GameTime=12))"}}),
    Testing::CaseName());

template <class... Messages>
std::vector<std::size_t> SubscriberCounts() {
    // The pack expands to one count per message type, in the order of the template arguments.
    return {GameServices::Bus().SubscriberCount<Messages>()...};
}
// Holds the function, not its result, so each call of kCounts() reads the bus anew.
const auto kCounts = SubscriberCounts<QuestCompletedMessage, PlayerLevelUpMessage, TutorialCompletedMessage,
                                      RewardedAdMessage, CheatDetectedMessage, PurchaseCompletedMessage>;

TEST_F(GameProcessorTest, AProcessorThatIsGoneNoLongerHearsTheBus) {
    // Parentheses make this six elements of value 1; braces would make a vector of the two
    // elements 6 and 1.
    EXPECT_EQ(kCounts(), (std::vector<std::size_t>(6, 1)));
    manager.reset();
    // Checked without running a frame: the subscriptions must be gone as soon as the manager is
    // destroyed.
    EXPECT_EQ(kCounts(), (std::vector<std::size_t>(6, 0)));
    Bus().Publish(QuestCompletedMessage{"q-8"});
    Bus().Publish(PurchaseCompletedMessage{ShieldPack(), true});
    EXPECT_EQ(LogTexts(), Texts{});
    EXPECT_EQ(ClientCalls::Now().adjust, Texts{});
    EXPECT_EQ(ClientCalls::Now().firebase, Texts{});
}

TEST_F(GameProcessorTest, TheStartRecordsTheProfilesCommonPropertiesForTheCrashReports) {
    // The old manager goes first, and the records are cleared after it, so the list below belongs
    // to the second start alone.
    manager.reset();
    RunFrame();
    ClientCalls::Clear();
    GameServices::Profile().RemoveActiveQuest("Hold the relay");
    // A new quest goes to the end: without "Hold the relay" the list is "Find the squad", then
    // "Open the gate".
    GameServices::Profile().AddActiveQuest("Open the gate");
    StartAndRunAFrame("player-2");
    EXPECT_EQ(ClientCalls::Now().crashlytics,
              (Texts{
                  R"(SetCustomKey(key="InstallerName", value="com.android.vending"))",
                  R"(SetCustomKey(key="InstallMode", value="Store"))",
                  R"(SetCustomKey(key="UniqId", value="player-2"))",
                  R"(SetCustomKey(key="PlayerLevel", value="3"))",
                  R"(SetCustomKey(key="ActiveQuests", value="Find the squad, Open the gate"))",
                  R"(SetUserId(identifier="player-2"))",
              }));
}

// Uses StartupTest directly, because the quests have to be changed before analytics starts.
TEST_F(StartupTest, ActiveQuestsAreJoinedWithACommaAlsoAfterAnEmptyQuestText) {
    auto& profile = GameServices::Profile();
    profile.RemoveActiveQuest("Hold the relay");
    profile.RemoveActiveQuest("Find the squad");
    for (const char* quest : {"", "Open the gate", ""}) profile.AddActiveQuest(quest);
    StartAndRunAFrame();
    // Index 4 is the fifth key, after InstallerName, InstallMode, UniqId and PlayerLevel. Three
    // quests give two separators even when the outer texts are empty; a join that looked at
    // whether the text so far was empty would lose the first comma.
    EXPECT_EQ(ClientCalls::Now().crashlytics.at(4), R"(SetCustomKey(key="ActiveQuests", value=", Open the gate, "))");
}

}  // namespace
