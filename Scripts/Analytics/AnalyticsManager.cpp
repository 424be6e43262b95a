/*
 * Start stores the user id, builds the controller with its processor, and then adds providers to
 * it. The attribution provider is made within Start, while the Firebase ones wait for a callback
 * that uses the controller Start left in controller_. Attributions come back through an event and
 * leave only their campaign here.
 */
#include "Scripts/Analytics/AnalyticsManager.h"

#include "BuildConfig/ProjectConfig.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Scripts/Analytics/AnalyticsProviderCreators.h"
#include "Scripts/Analytics/GameAnalyticsProcessor.h"
#include "Scripts/Analytics/GameServices.h"
#include "Tools/Internet/GeoIP.h"

namespace Zelvo::Game {

// Binds the same method and object as Start did, since the subscription is found by an equal
// delegate and no handle is stored.
AnalyticsManager::~AnalyticsManager() {
    Analytics::Adjust::AdjustAnalyticsProvider::AttributionGotEvent().Unsubscribe(
        Engine::Bind<&AnalyticsManager::OnAttributionGot>(this));
}

void AnalyticsManager::Start(const std::string& userId) {
    // Leaves before the user id is stored, so GameServices does not receive it either.
    if (Tools::Internet::GeoIP::CountryCode() == "CN") return;

    // Set before the processor is created, because the processor reads the id from GameServices
    // when it collects user properties.
    GameServices::SetUserId(userId);
    controller_ = std::make_unique<Analytics::AnalyticsController>();
    controller_->Init(Analytics::AnalyticsController::GetGameTimeCallbackDelegate::Bind<&GetGameTime>());
    controller_->SetUserId(userId);
    controller_->CreateProcessor<GameAnalyticsProcessor>();
    controller_->SetStoreTaxInPercent(15);

    AdjustAnalyticsProviderCreator::Create(*controller_, Engine::Bind<&AnalyticsManager::OnAttributionGot>(this));

    auto project = BuildConfig::ProjectConfig::Instance();
    if (Engine::IsAlive(project) && project->isFirebaseActive) {
        ::Firebase::FirebaseApp::CheckAndFixDependenciesAsync(
            Engine::Bind<&AnalyticsManager::OnFirebaseDependenciesChecked>(this));
    }
}

void AnalyticsManager::OnFirebaseDependenciesChecked() {
    FirebaseAnalyticsProviderCreator::Create(*controller_);
    CrashlyticsAnalyticsProviderCreator::Create(*controller_);
}

// Each attribution overwrites the campaign of the one before.
void AnalyticsManager::OnAttributionGot(const Analytics::Adjust::AdjustAttributionData& attribution) {
    lastCampaign_ = attribution.Campaign();
}

}  // namespace Zelvo::Game
