/*
 * Runs each provider creator against a configuration asset that is enabled, disabled or absent,
 * and checks the returned flag, the log and, for Adjust, whether the attribution callback was
 * connected. The fixture itself is the callback's target and collects the campaigns it hears. Each
 * case prepares the asset first, then a controller with its processor, and only then calls the
 * creator. A separate test covers the message bus, with one handler for each of two message types.
 */
#include "Scripts/Analytics/AnalyticsProviderCreators.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Analytics/GameAnalyticsProcessor.h"
#include "Scripts/Analytics/GameMessageBus.h"
#include "Scripts/Analytics/GameMessages.h"
#include "tests/Scripts/Analytics/StartupScene.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace ScriptsTesting;
using namespace Zelvo::Game;

enum class Creator { Adjust, Firebase, Crashlytics };

struct CreatorCase {
    const char* name;
    Creator creator;
    std::optional<std::string> asset;  // none: the asset is missing
    // For an absent asset, the test adds a second line that names the path.
    Texts log;
    bool created;
};

void PrintTo(const CreatorCase& c, std::ostream* os) { *os << c.name; }

const char* AssetName(Creator creator) {
    switch (creator) {
        case Creator::Adjust: return "AdjustAnalyticsConfig";
        case Creator::Firebase: return "FirebaseAnalyticsConfig";
        // Leaves the switch for the return below it, so the function also returns a name after the
        // switch.
        case Creator::Crashlytics: break;
    }
    return "CrashlyticsAnalyticsConfig";
}

class ProviderCreatorTest : public Testing::EngineTest, public ::testing::WithParamInterface<CreatorCase> {
public:
    // Public because the test body, which is in a derived class, takes this method's address
    // through ProviderCreatorTest; protected access would not allow that.
    void OnAttributionGot(const Zelvo::Analytics::Adjust::AdjustAttributionData& attribution) {
        campaigns.push_back(attribution.Campaign());
    }

protected:
    Texts campaigns;
};

TEST_P(ProviderCreatorTest, CreatesItsProviderOnlyWhenTheAssetIsPresentAndEnabled) {
    const CreatorCase& c = GetParam();
    // Removed first, so that a case without an asset finds none even if the set-up had written
    // one. Removing a file that does not exist is no error.
    std::filesystem::remove(resourcesFolder_ / (std::string(AssetName(c.creator)) + ".json"));
    if (c.asset) WriteResource(AssetName(c.creator), *c.asset);
    Zelvo::Analytics::AnalyticsController controller;
    controller.Init(Zelvo::Analytics::AnalyticsController::GetGameTimeCallbackDelegate::Bind<&GetGameTime>());
    controller.CreateProcessor<GameAnalyticsProcessor>();
    // Drops the lines of Init and of the processor's creation, so the comparison sees only what
    // the creator logs.
    ClearLog();

    bool created = false;
    switch (c.creator) {
        case Creator::Adjust:
            created = AdjustAnalyticsProviderCreator::Create(
                controller, Engine::Bind<&ProviderCreatorTest::OnAttributionGot>(this));
            break;
        case Creator::Firebase: created = FirebaseAnalyticsProviderCreator::Create(controller); break;
        case Creator::Crashlytics: created = CrashlyticsAnalyticsProviderCreator::Create(controller); break;
    }
    EXPECT_EQ(created, c.created);
    Texts expected = c.log;
    if (!c.asset) {
        const std::string asset = AssetName(c.creator);
        // The path depends on the folder of the running test, so it cannot stand in the table and
        // is put together here.
        expected.push_back("[" + asset + "] Looked for " + (resourcesFolder_ / (asset + ".json")).string());
    }
    EXPECT_EQ(LogTexts(), expected);

    // The attribution creator's callback hears attributions only when it created its provider.
    ::Adjust::AdjustAttribution attribution;
    attribution.campaign = "winter";
    ::Adjust::Adjust::ReportAttribution(attribution);
    RunFrame();
    // Only the enabled Adjust case expects "winter". With a disabled or absent asset the report
    // must reach no handler of this test.
    EXPECT_EQ(campaigns, (c.creator == Creator::Adjust && c.created ? Texts{"winter"} : Texts{}));
    // The event belongs to the provider class, not to the local controller, so a handler bound to
    // this fixture has to be taken out before the fixture is destroyed. The call is made in every
    // case, also where nothing was subscribed.
    Zelvo::Analytics::Adjust::AdjustAnalyticsProvider::AttributionGotEvent().Unsubscribe(
        Engine::Bind<&ProviderCreatorTest::OnAttributionGot>(this));
}

// Builds the one line logged under the asset's own name when its file is not found; the path line
// is appended in the test.
Texts kMissing(const char* asset) {
    return {std::string("[") + asset + "] A required asset is missing in the Resources folder"};
}

// Three cases for each creator. A disabled asset is a quiet refusal with an empty log, while an
// absent one is logged.
INSTANTIATE_TEST_SUITE_P(
    Creators, ProviderCreatorTest,
    ::testing::Values(
        CreatorCase{"AdjustEnabled",
                    Creator::Adjust,
                    R"({"isEnabled": true, "appToken": "app-token"})",
                    {"[AnalyticsController] Create provider AdjustAnalyticsProvider"},
                    true},
        CreatorCase{"AdjustDisabled", Creator::Adjust, R"({"isEnabled": false})", {}, false},
        CreatorCase{"AdjustMissing", Creator::Adjust, std::nullopt, kMissing("AdjustAnalyticsConfig"), false},
        CreatorCase{"FirebaseEnabled",
                    Creator::Firebase,
                    R"({"isEnabled": true})",
                    {"[AnalyticsController] Create provider FirebaseAnalyticsProvider"},
                    true},
        CreatorCase{"FirebaseDisabled", Creator::Firebase, R"({"isEnabled": false})", {}, false},
        CreatorCase{"FirebaseMissing", Creator::Firebase, std::nullopt, kMissing("FirebaseAnalyticsConfig"), false},
        CreatorCase{"CrashlyticsEnabled",
                    Creator::Crashlytics,
                    R"({"isEnabled": true})",
                    {"[AnalyticsController] Create provider CrashlyticsAnalyticsProvider"},
                    true},
        CreatorCase{"CrashlyticsDisabled", Creator::Crashlytics, R"({"isEnabled": false})", {}, false},
        CreatorCase{"CrashlyticsMissing", Creator::Crashlytics, std::nullopt, kMissing("CrashlyticsAnalyticsConfig"),
                    false}),
    Testing::CaseName());

// One channel per message type: a handler hears its own type only, until it is unsubscribed.
TEST(GameMessageBusTest, AHandlerHearsItsOwnMessageTypeUntilUnsubscribed) {
    GameMessageBus bus;
    Texts heard;
    // Kept in a named variable because the same handler is passed to Subscribe and later to
    // Unsubscribe.
    const GameMessageBus::Handler<QuestCompletedMessage> onQuest = [&](const QuestCompletedMessage& message) {
        heard.push_back("quest " + message.questId);
    };
    const GameMessageBus::Handler<CheatDetectedMessage> onCheat = [&](const CheatDetectedMessage& message) {
        heard.push_back("cheat " + message.reason);
    };
    // Published before there is a subscriber; the message is not kept for later, so "before" never
    // appears in heard.
    bus.Publish(QuestCompletedMessage{"before"});
    bus.Subscribe(onQuest);
    bus.Subscribe(onCheat);
    bus.Publish(QuestCompletedMessage{"q-1"});
    // No handler is subscribed to this type, so the message passes without effect.
    bus.Publish(PlayerLevelUpMessage{2});
    bus.Publish(CheatDetectedMessage{"speed"});
    bus.Unsubscribe(onQuest);
    bus.Publish(QuestCompletedMessage{"q-2"});
    EXPECT_EQ(heard, (Texts{"quest q-1", "cheat speed"}));
    // Counts are kept per message type: removing the quest handler leaves the cheat handler in
    // place.
    EXPECT_EQ(bus.SubscriberCount<QuestCompletedMessage>(), 0u);
    EXPECT_EQ(bus.SubscriberCount<CheatDetectedMessage>(), 1u);
}

}  // namespace
