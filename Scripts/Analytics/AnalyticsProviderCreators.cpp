/*
 * Each creator fetches its provider's configuration instance, checks it and hands it to the
 * controller along with the provider type. The result is false when the configuration is missing
 * or disabled, and the controller is then left untouched. The two Firebase-side creators share one
 * template, while the attribution creator repeats the check because it must subscribe in between.
 */
#include "Scripts/Analytics/AnalyticsProviderCreators.h"

#include "Analytics/Crashlytics/CrashlyticsAnalyticsProvider.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"

namespace Zelvo::Game {

namespace {
// The null test comes first, as isEnabled is read through the same pointer. The configuration is
// moved into the controller's call, so it must not be used after that.
template <class TProvider, class TConfig>
bool CreateWhenEnabled(Analytics::AnalyticsController& controller) {
    auto config = TConfig::Instance();
    if (Engine::IsNull(config) || !config->isEnabled) return false;
    controller.CreateProvider<TProvider>(std::move(config));
    return true;
}
}  // namespace

bool AdjustAnalyticsProviderCreator::Create(
    Analytics::AnalyticsController& controller,
    Analytics::Adjust::AdjustAnalyticsProvider::AttributionGotDelegate onAttributionGot) {
    auto config = Analytics::Adjust::AdjustAnalyticsConfig::Instance();
    // Returning here, ahead of the subscription, keeps a disabled provider from leaving a handler
    // on the event.
    if (Engine::IsNull(config) || !config->isEnabled) return false;
    Analytics::Adjust::AdjustAnalyticsProvider::AttributionGotEvent().Subscribe(std::move(onAttributionGot));
    controller.CreateProvider<Analytics::Adjust::AdjustAnalyticsProvider>(std::move(config));
    return true;
}

bool FirebaseAnalyticsProviderCreator::Create(Analytics::AnalyticsController& controller) {
    return CreateWhenEnabled<Analytics::Firebase::FirebaseAnalyticsProvider,
                             Analytics::Firebase::FirebaseAnalyticsConfig>(controller);
}

bool CrashlyticsAnalyticsProviderCreator::Create(Analytics::AnalyticsController& controller) {
    return CreateWhenEnabled<Analytics::Crashlytics::CrashlyticsAnalyticsProvider,
                             Analytics::Crashlytics::CrashlyticsAnalyticsConfig>(controller);
}

}  // namespace Zelvo::Game
