/*
 * Turns each report into one raise, which the controller forwards to the providers.
 */
#include "Analytics/AnalyticsProcessor.h"

namespace Zelvo::Analytics {

void AnalyticsProcessor::Init(AnalyticsUserProperties& userProperties) {
    // Set before the two virtual calls, since a derived processor reaches the store through
    // UserProperties(), which is null until this line.
    userProperties_ = &userProperties;
    CollectAllUserProperties();
    SubscribeForEvents();
}

void AnalyticsProcessor::TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) {
    eventTracked_.Raise(name, properties, isImportant);
}

void AnalyticsProcessor::TrackPurchaseVerified(const Store::Product& product) {
    purchaseVerifiedTracked_.Raise(product);
}

void AnalyticsProcessor::TrackPurchaseUnverified(const Store::Product& product) {
    purchaseUnverifiedTracked_.Raise(product);
}

}  // namespace Zelvo::Analytics
