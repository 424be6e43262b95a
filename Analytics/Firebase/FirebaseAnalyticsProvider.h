#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Analytics/AnalyticsProvider.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "Platform/Firebase/Parameter.h"

namespace Zelvo::Analytics::Firebase {

// The adapter of the Firebase analytics event service. It drops what is not important when the
// configuration says so, cuts names and texts to the service's lengths (in 16-bit units), sends each
// parameter as an integer, floating value or text by the exact kind of its value, and adds the game
// time to every event with parameters and to every purchase.
class FirebaseAnalyticsProvider : public AnalyticsProvider<FirebaseAnalyticsConfig> {
    ZELVO_CLASS(FirebaseAnalyticsProvider, AnalyticsProvider<FirebaseAnalyticsConfig>, "Zelvo::Analytics::Firebase")

public:
    static constexpr std::int32_t EventNameMaxLength = 40;
    static constexpr std::int32_t EventParameterNameMaxLength = 40;
    static constexpr std::int32_t EventParameterValueMaxLength = 100;
    static constexpr std::int32_t UserParameterNameMaxLength = 24;
    static constexpr std::int32_t UserParameterValueMaxLength = 36;

    FirebaseAnalyticsProvider() = default;

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) override;
    void SetUserProperties(const ParameterDictionary& properties, bool isImportant) override;
    void UnsetUserProperty(const std::string& name, bool isImportant) override;
    void TrackPurchaseUnverified(const Store::Product& product) override;
    void TrackPurchaseVerified(const Store::Product& product) override;
    void TrackEvent(const std::string& name, const ParameterDictionary* eventParameters, bool isImportant) override;

protected:
    void Activate() override;

private:
    std::vector<::Firebase::Analytics::Parameter> GetPurchaseParameters(const Store::Product& product) const;
};

}  // namespace Zelvo::Analytics::Firebase
