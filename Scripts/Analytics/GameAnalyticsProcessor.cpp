/*
 * Listens on the game's message bus and turns each message into a tracked event or a purchase
 * report. SubscribeForEvents connects the handlers and the destructor disconnects them, both
 * through WireHandlers, so the two sets stay equal. User properties are not taken from messages:
 * they are read from GameServices at the moment they are collected.
 */
#include "Scripts/Analytics/GameAnalyticsProcessor.h"

#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Analytics/AnalyticsUserProperties.h"
#include "Scripts/Analytics/GameServices.h"

namespace Zelvo::Game {

using Analytics::AnalyticsEventName;
using Analytics::AnalyticsPropertyName;
using Analytics::ParameterDictionary;

// The cast drops the fraction: 59.9 is reported as 59.
std::int32_t GetGameTime() { return static_cast<std::int32_t>(GameServices::Profile().TotalGameTime()); }

// The handlers are bound to this object, so they must leave the bus before it goes. The flag skips
// this for a processor that was not subscribed, which also avoids reaching for the bus.
GameAnalyticsProcessor::~GameAnalyticsProcessor() {
    if (subscribed_) WireHandlers(false);
}

// Adds nothing: the install event keeps the properties it came with.
void GameAnalyticsProcessor::AppendPropertiesToInstallEvent(ParameterDictionary&) {}

void GameAnalyticsProcessor::CollectAllUserProperties() {
    const PlayerProfile& profile = GameServices::Profile();
    // Joins the quests in profile order: "a" and "b" give "a, b", and no quests give an empty
    // string. The flag marks the first quest, since testing for an empty result would lose the
    // separator after an empty text: "" and "b" give ", b".
    std::string quests;
    bool first = true;
    for (const std::string& quest : profile.ActiveQuests()) {
        if (!first) quests += ", ";  // also after an empty quest text
        first = false;
        quests += quest;
    }
    UserProperties()->SetProperty("UniqId", GameServices::UserId(), false);
    UserProperties()->SetProperty(AnalyticsPropertyName::PlayerLevel, profile.Level(), false);
    UserProperties()->SetProperty("ActiveQuests", quests, false);
}

void GameAnalyticsProcessor::SubscribeForEvents() {
    WireHandlers(true);
    subscribed_ = true;
}

// Each handler once: its message type is its parameter's, for subscribing and unsubscribing alike.
void GameAnalyticsProcessor::WireHandlers(bool subscribe) {
    auto& bus = GameServices::Bus();
    // Generic so that one lambda takes delegates of different message types; the bus deduces the
    // message type, and with it the channel, from the delegate.
    const auto wire = [&](const auto& handler) {
        if (subscribe) {
            bus.Subscribe(handler);
        } else {
            bus.Unsubscribe(handler);
        }
    };
    // A new handler belongs in this list and nowhere else: a line here covers both directions.
    wire(Engine::Bind<&GameAnalyticsProcessor::OnQuestCompleted>(this));
    wire(Engine::Bind<&GameAnalyticsProcessor::OnPlayerLevelUp>(this));
    wire(Engine::Bind<&GameAnalyticsProcessor::OnTutorialCompleted>(this));
    wire(Engine::Bind<&GameAnalyticsProcessor::OnRewardedAd>(this));
    wire(Engine::Bind<&GameAnalyticsProcessor::OnCheatDetected>(this));
    wire(Engine::Bind<&GameAnalyticsProcessor::OnPurchaseCompleted>(this));
}

void GameAnalyticsProcessor::OnQuestCompleted(const QuestCompletedMessage& message) {
    ParameterDictionary parameters{{"QuestId", message.questId}};
    TrackEvent(AnalyticsEventName::QuestCompleted, &parameters, true);
}

void GameAnalyticsProcessor::OnPlayerLevelUp(const PlayerLevelUpMessage& message) {
    ParameterDictionary parameters{{AnalyticsPropertyName::PlayerLevel, message.level}};
    TrackEvent(AnalyticsEventName::PlayerLevelUp, &parameters, true);
}

void GameAnalyticsProcessor::OnTutorialCompleted(const TutorialCompletedMessage& message) {
    ParameterDictionary parameters{{"Step", message.step}};
    TrackEvent(AnalyticsEventName::TutorialCompleted, &parameters, true);
}

// One message type serves two events, and the rewarded flag picks between them. The placement is
// sent with both.
void GameAnalyticsProcessor::OnRewardedAd(const RewardedAdMessage& message) {
    ParameterDictionary parameters{{"Placement", message.placement}};
    TrackEvent(message.rewarded ? AnalyticsEventName::RewardedAdRewarded : AnalyticsEventName::RewardedAdStarted,
               &parameters, false);
}

void GameAnalyticsProcessor::OnCheatDetected(const CheatDetectedMessage& message) {
    ParameterDictionary parameters{{"Reason", message.reason}};
    TrackEvent(AnalyticsEventName::CheatDetected, &parameters, true);
}

// The verified flag decides which of the two purchase reports receives the product; no event is
// built here.
void GameAnalyticsProcessor::OnPurchaseCompleted(const PurchaseCompletedMessage& message) {
    if (message.verified) {
        TrackPurchaseVerified(message.product);
    } else {
        TrackPurchaseUnverified(message.product);
    }
}

}  // namespace Zelvo::Game
