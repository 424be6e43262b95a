/*
 * Implements what provider adapters have in common: start-up, the one-time install event, and the
 * price and order id of a purchase. Init stores the controller, lets the concrete provider start
 * its client through Activate, and then sends the install event through that provider's own
 * TrackEvent. The purchase helpers are called by providers while they build purchase parameters.
 * Receipts are JSON with further JSON encoded in text members, so the local helpers unpack them
 * one level at a time and throw ReceiptFormatError where the shape is wrong.
 */
#include "Analytics/AnalyticsProvider.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Analytics/ReceiptFormatError.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Analytics {

namespace {

using Json = nlohmann::json;

// Nothing for a text that is not JSON or is JSON null.
std::optional<Json> Decode(const std::string& text) {
    // With exceptions off, a malformed text yields a discarded value instead of a throw, and the
    // next line turns that into an empty result.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || value.is_null()) return std::nullopt;
    return value;
}

// The reference points into the object passed in, so that object must outlive it. The argument
// named where only words the error message.
const Json& Member(const Json& object, const char* name, const char* where) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw ReceiptFormatError(std::string(where) + " has no member \"" + name + "\"");
    }
    return *found;
}

const std::string& TextMember(const Json& object, const char* name, const char* where) {
    const Json& member = Member(object, name, where);
    if (!member.is_string()) throw ReceiptFormatError(std::string(where) + " member \"" + name + "\" is not a text");
    return member.get_ref<const std::string&>();
}

// The JSON object that a text member holds.
Json NestedObject(const Json& object, const char* name, const char* where) {
    const std::string& text = TextMember(object, name, where);
    Json nested = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A text that failed to parse is a discarded value, which is not an object either, so this one
    // check covers both malformed JSON and JSON of another type.
    if (!nested.is_object()) {
        throw ReceiptFormatError(std::string(where) + " member \"" + name + "\" does not hold a JSON object");
    }
    return nested;
}

}  // namespace

void AnalyticsProvider<>::Init(AnalyticsController& controller) {
    // The order matters: Activate reads the controller's user properties through Controller(), and
    // CheckInstall needs a started client to send its event.
    controller_ = &controller;
    Activate();
    CheckInstall();
}

void AnalyticsProvider<>::CheckInstall() {
    // The class name is part of the key, so each provider class keeps its own flag, and changing a
    // simpleName makes the install count as unsent for that class.
    const std::string key = GetClass().simpleName + "_InstallSent";
    if (Engine::PlayerPrefs::HasKey(key)) return;
    // Set before anything is sent, so a failure further down cannot lead to a second install event
    // on the next start.
    Engine::PlayerPrefs::SetInt(key, 1);

    const Engine::InstallMode mode = Engine::Application::GetInstallMode();
    ParameterDictionary properties;
    properties.insert_or_assign(AnalyticsPropertyName::InstallSource,
                                AnalyticsValue(Engine::Application::InstallerName()));
    properties.insert_or_assign(
        AnalyticsPropertyName::InstallMode,
        AnalyticsEnumValue{static_cast<std::int64_t>(mode), std::string(Engine::InstallModeName(mode))});
    // Has to precede TrackEvent, which takes the dictionary as it stands. The event is marked
    // important so that a provider sending only important events still lets it through.
    controller_->AppendPropertiesToInstallEvent(properties);
    TrackEvent(AnalyticsEventName::Install, &properties, true);
}

Store::Decimal AnalyticsProvider<>::GetProductLocalizedPrice(const Store::Product& product) const {
    return product.metadata.localizedPrice;
}

double AnalyticsProvider<>::GetProductPriceWithoutTax(const Store::Product& product) const {
    // The multiplier scales the price, so 0.8 and a price of 10 give 8. The price comes from a
    // virtual method, so a provider that overrides it changes this result too.
    return controller_->PriceMultiplier() * GetProductLocalizedPrice(product).ToDouble();
}

std::string AnalyticsProvider<>::GetOrderId(const Store::Product& product) const {
    // Stays empty for a missing, empty, malformed or JSON null receipt, and all four end in
    // "unknown".
    std::optional<Json> receipt;
    if (product.receipt && !product.receipt->empty()) receipt = Decode(*product.receipt);
    if (!receipt) {
        Tools::Log::Log::Error(this, "No product receipt");
        return "unknown";
    }
    if (!receipt->is_object()) throw ReceiptFormatError("The receipt is not a JSON object");

    const Json& store = Member(*receipt, "Store", "The receipt");
    // A Store member that is null falls back to the transaction id, while one that is missing
    // altogether has already thrown in Member.
    if (store.is_null()) return product.transactionId;
    if (!store.is_string()) throw ReceiptFormatError("The receipt member \"Store\" is not a text");
    if (store.get_ref<const std::string&>() != "GooglePlay") return product.transactionId;

    // Payload is a text holding a JSON object, whose member "json" is again a text holding an
    // object, and that one has orderId. Each level therefore needs its own parse.
    const Json payload = NestedObject(*receipt, "Payload", "The receipt");
    const Json purchase = NestedObject(payload, "json", "The receipt's payload");
    return TextMember(purchase, "orderId", "The receipt's purchase data");
}

}  // namespace Zelvo::Analytics
