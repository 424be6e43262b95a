/*
 * Keeps event names as compile-time strings, so that senders and receivers spell them alike. The
 * text itself matters: the Adjust provider compares it exactly with the eventName entries of its
 * configuration, so changing one here stops that event until the asset is changed too.
 */
#pragma once

namespace Zelvo::Analytics {

// The event names that the game and the providers pass to TrackEvent.
class AnalyticsEventName {
public:
    // Only a holder of constants; no instance can be made.
    AnalyticsEventName() = delete;

    static constexpr const char* Install = "Install";
    static constexpr const char* PurchaseUnverified = "PurchaseUnverified";
    static constexpr const char* Purchase = "Purchase";
    static constexpr const char* Conversion = "Conversion";
    // Sent by the Adjust provider through the controller.
    static constexpr const char* Attribution = "Attribution";
    static constexpr const char* TaskCompleted = "TaskCompleted";
    static constexpr const char* QuestCompleted = "QuestCompleted";
    static constexpr const char* CutsceneCompleted = "CutsceneCompleted";
    static constexpr const char* TutorialCompleted = "TutorialCompleted";
    static constexpr const char* PlayerLevelUp = "PlayerLevelUp";
    static constexpr const char* RewardedAdStarted = "RewardedAdStarted";
    static constexpr const char* RewardedAdRewarded = "RewardedAdRewarded";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* CheatDetected = "CheatDetected";
};

}  // namespace Zelvo::Analytics
