#pragma once

#include <string>

#include "Analytics/AnalyticsProvider.h"
#include "Analytics/Crashlytics/CrashlyticsAnalyticsConfig.h"

namespace Zelvo::Analytics::Crashlytics {

// The adapter of the Crashlytics crash-report service: the user id becomes the reports' user
// identifier and each user property a custom key. Events and purchases are dropped.
class CrashlyticsAnalyticsProvider : public AnalyticsProvider<CrashlyticsAnalyticsConfig> {
    ZELVO_CLASS(CrashlyticsAnalyticsProvider, AnalyticsProvider<CrashlyticsAnalyticsConfig>,
                "Zelvo::Analytics::Crashlytics")

public:
    CrashlyticsAnalyticsProvider() = default;

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) override;
    void SetUserProperties(const ParameterDictionary& properties, bool isImportant) override;
    void UnsetUserProperty(const std::string& name, bool isImportant) override;
    void TrackPurchaseUnverified(const Store::Product& product) override;
    void TrackPurchaseVerified(const Store::Product& product) override;
    void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) override;

protected:
    void Activate() override;
};

}  // namespace Zelvo::Analytics::Crashlytics
