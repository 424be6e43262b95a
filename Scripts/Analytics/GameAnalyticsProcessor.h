#pragma once

#include <cstdint>

#include "Analytics/AnalyticsProcessor.h"
#include "Scripts/Analytics/GameMessages.h"

namespace Zelvo::Game {

// The total game time of the player's profile, truncated toward zero, for the analytics controller.
std::int32_t GetGameTime();

// Turns the game's messages into analytics reports.
class GameAnalyticsProcessor final : public Analytics::AnalyticsProcessor {
    ZELVO_CLASS(GameAnalyticsProcessor, Analytics::AnalyticsProcessor, "Zelvo::Game")

public:
    GameAnalyticsProcessor() = default;
    ~GameAnalyticsProcessor() override;

    void AppendPropertiesToInstallEvent(Analytics::ParameterDictionary& properties) override;

protected:
    void CollectAllUserProperties() override;
    void SubscribeForEvents() override;

private:
    // Subscribes the six handlers to the game's message bus, or unsubscribes them.
    void WireHandlers(bool subscribe);
    void OnQuestCompleted(const QuestCompletedMessage& message);
    void OnPlayerLevelUp(const PlayerLevelUpMessage& message);
    void OnTutorialCompleted(const TutorialCompletedMessage& message);
    void OnRewardedAd(const RewardedAdMessage& message);
    void OnCheatDetected(const CheatDetectedMessage& message);
    void OnPurchaseCompleted(const PurchaseCompletedMessage& message);

    bool subscribed_ = false;
};

}  // namespace Zelvo::Game
