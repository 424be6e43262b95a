#include "Scripts/Analytics/GameAnalyticsProcessor.h"

#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Analytics/AnalyticsUserProperties.h"
#include "Scripts/Analytics/GameServices.h"

namespace Zelvo::Game {

using Analytics::AnalyticsEventName;
using Analytics::AnalyticsPropertyName;
using Analytics::ParameterDictionary;

std::int32_t GetGameTime() { return static_cast<std::int32_t>(GameServices::Profile().TotalGameTime()); }

GameAnalyticsProcessor::~GameAnalyticsProcessor() {
    if (!subscribed_) return;
    auto& bus = GameServices::Bus();
    bus.Unsubscribe<QuestCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnQuestCompleted>(this));
    bus.Unsubscribe<PlayerLevelUpMessage>(Engine::Bind<&GameAnalyticsProcessor::OnPlayerLevelUp>(this));
    bus.Unsubscribe<TutorialCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnTutorialCompleted>(this));
    bus.Unsubscribe<RewardedAdMessage>(Engine::Bind<&GameAnalyticsProcessor::OnRewardedAd>(this));
    bus.Unsubscribe<CheatDetectedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnCheatDetected>(this));
    bus.Unsubscribe<PurchaseCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnPurchaseCompleted>(this));
}

void GameAnalyticsProcessor::AppendPropertiesToInstallEvent(ParameterDictionary&) {}

void GameAnalyticsProcessor::CollectAllUserProperties() {
    const PlayerProfile& profile = GameServices::Profile();
    std::string quests;
    for (const std::string& quest : profile.ActiveQuests()) {
        if (!quests.empty()) quests += ", ";
        quests += quest;
    }
    UserProperties()->SetProperty("UniqId", GameServices::UserId(), false);
    UserProperties()->SetProperty(AnalyticsPropertyName::PlayerLevel, profile.Level(), false);
    UserProperties()->SetProperty("ActiveQuests", quests, false);
}

void GameAnalyticsProcessor::SubscribeForEvents() {
    auto& bus = GameServices::Bus();
    bus.Subscribe<QuestCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnQuestCompleted>(this));
    bus.Subscribe<PlayerLevelUpMessage>(Engine::Bind<&GameAnalyticsProcessor::OnPlayerLevelUp>(this));
    bus.Subscribe<TutorialCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnTutorialCompleted>(this));
    bus.Subscribe<RewardedAdMessage>(Engine::Bind<&GameAnalyticsProcessor::OnRewardedAd>(this));
    bus.Subscribe<CheatDetectedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnCheatDetected>(this));
    bus.Subscribe<PurchaseCompletedMessage>(Engine::Bind<&GameAnalyticsProcessor::OnPurchaseCompleted>(this));
    subscribed_ = true;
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

void GameAnalyticsProcessor::OnRewardedAd(const RewardedAdMessage& message) {
    ParameterDictionary parameters{{"Placement", message.placement}};
    TrackEvent(message.rewarded ? AnalyticsEventName::RewardedAdRewarded : AnalyticsEventName::RewardedAdStarted,
               &parameters, false);
}

void GameAnalyticsProcessor::OnCheatDetected(const CheatDetectedMessage& message) {
    ParameterDictionary parameters{{"Reason", message.reason}};
    TrackEvent(AnalyticsEventName::CheatDetected, &parameters, true);
}

void GameAnalyticsProcessor::OnPurchaseCompleted(const PurchaseCompletedMessage& message) {
    if (message.verified) {
        TrackPurchaseVerified(message.product);
    } else {
        TrackPurchaseUnverified(message.product);
    }
}

}  // namespace Zelvo::Game
