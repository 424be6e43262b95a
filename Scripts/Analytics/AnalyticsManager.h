#pragma once

#include <memory>
#include <string>

#include "Analytics/Adjust/AdjustAttributionData.h"
#include "Analytics/AnalyticsController.h"

namespace Zelvo::Game {

// The game's start of analytics.
class AnalyticsManager {
public:
    AnalyticsManager() = default;
    // Stops hearing attributions: the attribution event outlives every manager.
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Skips everything when the player's country is "CN". Otherwise builds the controller and its
    // processor, creates the attribution provider, and, when Firebase is active in the project
    // configuration, the analytics event and crash-report providers once the Firebase dependency
    // check has completed.
    void Start(const std::string& userId);

    // Null when the start was skipped.
    Analytics::AnalyticsController* Controller() const { return controller_.get(); }
    const std::string& LastAttributionCampaign() const { return lastCampaign_; }

private:
    void OnAttributionGot(const Analytics::Adjust::AdjustAttributionData& attribution);
    void OnFirebaseDependenciesChecked();

    std::unique_ptr<Analytics::AnalyticsController> controller_;
    std::string lastCampaign_;
};

}  // namespace Zelvo::Game
