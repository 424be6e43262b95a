#pragma once

#include <string>

#include "Analytics/AnalyticsValue.h"
#include "Analytics/ParameterDictionary.h"
#include "Platform/Store/Product.h"

namespace Zelvo::Analytics {

// What the game can tell analytics: identity, user properties, events and completed purchases.
//
// `isImportant` is the caller's mark for a property or event that must reach every service; each
// provider decides what an unmarked one gets. The analytics event service's configuration
// (FirebaseAnalyticsConfig) sends only important events and important user properties unless its
// asset sets "trackOnlyImportantEvents" or "setOnlyImportantUserProperties" to false.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) = 0;
    virtual void SetUserProperties(const ParameterDictionary& properties, bool isImportant) = 0;
    // `properties` may be null: an event without a parameter dictionary.
    virtual void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) = 0;
    virtual void TrackPurchaseUnverified(const Store::Product& product) = 0;
    virtual void TrackPurchaseVerified(const Store::Product& product) = 0;
};

}  // namespace Zelvo::Analytics
