/*
 * Forwards the user id and user properties to Crashlytics and ignores the rest of the analytics
 * calls. On activation it sends the properties gathered so far, and later changes arrive through
 * the same setters, so one configuration filter applies to both.
 */
#include "Analytics/Crashlytics/CrashlyticsAnalyticsProvider.h"

#include "Analytics/AnalyticsController.h"
#include "Platform/Crashlytics/Crashlytics.h"

namespace Zelvo::Analytics::Crashlytics {

namespace {
using ::Firebase::Crashlytics::Crashlytics;
}

void CrashlyticsAnalyticsProvider::Activate() {
    SetUserProperties(Controller().UserProperties().ImportantProperties(), true);
    SetUserProperties(Controller().UserProperties().CommonProperties(), false);
}

void CrashlyticsAnalyticsProvider::SetUserId(const std::string& userId) { Crashlytics::SetUserId(userId); }

void CrashlyticsAnalyticsProvider::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                                   bool isImportant) {
    // Repeated in SetUserProperties, where it spares the loop; here it covers single changes.
    if (!isImportant && Config().setOnlyImportantUserProperties) return;
    Crashlytics::SetCustomKey(name, value.ToText());
}

void CrashlyticsAnalyticsProvider::SetUserProperties(const ParameterDictionary& properties, bool isImportant) {
    if (!isImportant && Config().setOnlyImportantUserProperties) return;
    for (const auto& [name, value] : properties) SetUserProperty(name, value, isImportant);
}

// A custom key keeps its last value; crash reports carry no events.
void CrashlyticsAnalyticsProvider::UnsetUserProperty(const std::string&, bool) {}
void CrashlyticsAnalyticsProvider::TrackPurchaseUnverified(const Store::Product&) {}
void CrashlyticsAnalyticsProvider::TrackPurchaseVerified(const Store::Product&) {}
// The base class's install event ends here as well, although its sent flag is still written.
void CrashlyticsAnalyticsProvider::TrackEvent(const std::string&, const ParameterDictionary*, bool) {}

}  // namespace Zelvo::Analytics::Crashlytics
