/*
 * Sends user properties, events and purchases to Firebase Analytics. Activation switches
 * collection on and then sends the stored user properties through the ordinary setters, so
 * filtering and cutting apply to them too. Events pass the importance filter and have each
 * parameter converted by kind. Purchases skip that filter and share one parameter list, differing
 * only in the event name.
 */
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "Tools/Utils/StringUtils.h"

namespace Zelvo::Analytics::Firebase {

namespace {

using ::Firebase::Analytics::FirebaseAnalytics;
using ::Firebase::Analytics::Parameter;
using Tools::Utils::StringUtils;

std::string Cut(std::string_view text, std::int32_t maxLength) { return StringUtils::Truncate(text, maxLength); }

}  // namespace

void FirebaseAnalyticsProvider::Activate() {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    SetUserProperties(Controller().UserProperties().ImportantProperties(), true);
    SetUserProperties(Controller().UserProperties().CommonProperties(), false);
}

void FirebaseAnalyticsProvider::SetUserId(const std::string& userId) { FirebaseAnalytics::SetUserId(userId); }

void FirebaseAnalyticsProvider::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                                bool isImportant) {
    if (!isImportant && Config().setOnlyImportantUserProperties) return;
    // Names are cut as well as values, so two names that agree in their first 24 units end up as
    // the same property.
    FirebaseAnalytics::SetUserProperty(Cut(name, UserParameterNameMaxLength),
                                       Cut(value.ToText(), UserParameterValueMaxLength));
}

void FirebaseAnalyticsProvider::SetUserProperties(const ParameterDictionary& properties, bool isImportant) {
    if (!isImportant && Config().setOnlyImportantUserProperties) return;
    for (const auto& [name, value] : properties) SetUserProperty(name, value, isImportant);
}

// The service keeps the property's last value.
void FirebaseAnalyticsProvider::UnsetUserProperty(const std::string&, bool) {}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& name, const ParameterDictionary* eventParameters,
                                           bool isImportant) {
    if (!isImportant && Config().trackOnlyImportantEvents) return;
    const std::string eventName = Cut(name, EventNameMaxLength);
    // Null and empty dictionaries differ: null logs the bare event, while an empty one still sends
    // the game time.
    if (eventParameters == nullptr) {
        FirebaseAnalytics::LogEvent(eventName);
        return;
    }
    std::vector<Parameter> parameters;
    // One more than the dictionary holds, for the game time added after the loop.
    parameters.reserve(eventParameters->size() + 1);
    for (const auto& [key, value] : *eventParameters) {
        std::string parameterName = Cut(key, EventParameterNameMaxLength);
        switch (value.Kind()) {
            // The continue leaves the switch and moves the loop on to the next entry, so the
            // parameter is left out rather than sent as an empty text.
            case AnalyticsValueKind::Absent: continue;  // the service has no parameter without a value
            case AnalyticsValueKind::Int32:
                // Widened so that both integer kinds reach the service as 64-bit integers.
                parameters.emplace_back(std::move(parameterName),
                                        static_cast<std::int64_t>(*value.Get<std::int32_t>()));
                break;
            case AnalyticsValueKind::Int64:
                parameters.emplace_back(std::move(parameterName), *value.Get<std::int64_t>());
                break;
            case AnalyticsValueKind::Double:
                parameters.emplace_back(std::move(parameterName), *value.Get<double>());
                break;
            // Float, bool, enumeration, decimal, text and object values go as text. A float 0.1 is
            // sent as "0.1" and true as "True", each cut to 100 units.
            default:
                parameters.emplace_back(std::move(parameterName), Cut(value.ToText(), EventParameterValueMaxLength));
                break;
        }
    }
    parameters.emplace_back(AnalyticsPropertyName::GameTime, static_cast<std::int64_t>(Controller().GameTime()));
    FirebaseAnalytics::LogEvent(eventName, parameters);
}

void FirebaseAnalyticsProvider::TrackPurchaseVerified(const Store::Product& product) {
    // The parameters are built before the call, so if GetOrderId throws ReceiptFormatError,
    // nothing is logged.
    FirebaseAnalytics::LogEvent(AnalyticsEventName::Purchase, GetPurchaseParameters(product));
}

void FirebaseAnalyticsProvider::TrackPurchaseUnverified(const Store::Product& product) {
    FirebaseAnalytics::LogEvent(AnalyticsEventName::PurchaseUnverified, GetPurchaseParameters(product));
}

std::vector<Parameter> FirebaseAnalyticsProvider::GetPurchaseParameters(const Store::Product& product) const {
    const std::string& productId = product.definition.id;
    // The price is sent as a double from the base class helper, not as the store's decimal or as
    // text.
    const double price = GetProductPriceWithoutTax(product);
    // May be "unknown" when the receipt is unusable; the purchase is still logged with it.
    std::string orderId = GetOrderId(product);
    return {
        Parameter(FirebaseAnalytics::ParameterPrice, price),
        Parameter(FirebaseAnalytics::ParameterCurrency, product.metadata.isoCurrencyCode),
        Parameter(FirebaseAnalytics::ParameterTransactionId, product.transactionId),
        Parameter(FirebaseAnalytics::ParameterItemId, productId),
        Parameter(AnalyticsPropertyName::OrderId, std::move(orderId)),
        Parameter(AnalyticsPropertyName::GameTime, static_cast<std::int64_t>(Controller().GameTime())),
    };
}

}  // namespace Zelvo::Analytics::Firebase
