/*
 * Translates the game's analytics calls into Adjust events and brings the install attribution back
 * into the game. Activate comes first: it fills the token map that TrackEvent looks names up in,
 * and starts the client. Ordinary events and both purchase kinds begin in CreateEvent, which
 * stamps them with the user id and game time. An attribution arrives either from the delayed query
 * or from the client's callback, and both paths meet in ProcessAttribution.
 */
#include "Analytics/Adjust/AdjustAnalyticsProvider.h"

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsEventName.h"
#include "Analytics/AnalyticsPropertyName.h"
#include "Analytics/InvariantNumberFormat.h"
#include "Platform/Adjust/Adjust.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Core/ProcessLifetime.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Tools/Log/Log.h"
#include "Tools/Routines/Routines.h"

namespace Zelvo::Analytics::Adjust {

namespace {

namespace Sdk = ::Adjust;

// An absent text and an empty one count alike as no text.
bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

std::string Describe(const Sdk::AdjustAttribution& attribution) {
    // The pairs point into the attribution instead of copying its texts, so they are valid only
    // during this call.
    const std::pair<const char*, const std::optional<std::string>*> items[] = {
        {"adid: ", &attribution.adid},
        {"network: ", &attribution.network},
        {"adgroup: ", &attribution.adgroup},
        {"campaign: ", &attribution.campaign},
        {"creative: ", &attribution.creative},
        {"clickLabel: ", &attribution.clickLabel},
        {"trackerName: ", &attribution.trackerName},
        {"fbInstallReferrer: ", &attribution.fbInstallReferrer},
    };
    std::string text = "Attribution: ";
    bool first = true;
    // Every label is written even when its value is absent, so the line keeps one shape: with only
    // a network "Organic" it starts "Attribution: adid: , network: Organic, adgroup: ".
    for (const auto& [label, member] : items) {
        if (!first) text += ", ";
        first = false;
        text += label;
        text += member->value_or("");
    }
    return text;
}

}  // namespace

Engine::Event<AdjustAnalyticsProvider::AttributionGotSignature>& AdjustAnalyticsProvider::AttributionGot() {
    // The event is shared by the provider instances, so a listener needs no provider at hand to
    // subscribe.
    return Engine::ProcessLifetime<Engine::Event<AttributionGotSignature>, AdjustAnalyticsProvider>();
}

Engine::EventSink<AdjustAnalyticsProvider::AttributionGotSignature> AdjustAnalyticsProvider::AttributionGotEvent() {
    return Engine::EventSink<AttributionGotSignature>(AttributionGot());
}

AdjustAnalyticsProvider::~AdjustAnalyticsProvider() {
    // GetAttribution clears the handle when it runs, so a set handle means the query is still
    // waiting and holds a binding to this object.
    if (_attributionQuery) Tools::Routines::Routines::Stop(_attributionQuery);
    // The scene object can be gone before the provider, hence the check before destroying it.
    if (Engine::IsAlive(_adjustObject)) Engine::Object::DestroyNow(_adjustObject);
}

void AdjustAnalyticsProvider::Activate() {
    // If an event name is listed twice, the later entry's token replaces the earlier one.
    for (const auto& entry : Config().eventTokens) _eventTokensByName[entry.eventName] = entry.token;

    _adjustObject = Engine::SceneObject::Create("Adjust");
    _adjustObject->AddComponent<Sdk::Adjust>();

    Sdk::AdjustConfig config(Config().appToken,
                             Config().isTest ? Sdk::AdjustEnvironment::Sandbox : Sdk::AdjustEnvironment::Production);
    config.setLogLevel(Config().adjustLogLevel);
    // The callback has to be in the configuration before start receives it.
    config.setAttributionChangedDelegate(Engine::Bind<&AdjustAnalyticsProvider::OnAttributionChanged>(this), "Adjust");
    Sdk::Adjust::start(config);

    // In the editor no query is scheduled and the handle stays null, which the destructor accepts.
    if (!Engine::Application::IsEditor()) {
        _attributionQuery =
            Tools::Routines::Routines::WaitForSeconds(static_cast<float>(Config().getAttributionDelay),
                                                      Engine::Bind<&AdjustAnalyticsProvider::GetAttribution>(this));
    }
}

void AdjustAnalyticsProvider::SetUserId(const std::string& userId) {
    // Kept for CreateEvent, which adds it to each event built from now on; the client also gets it
    // as a session parameter.
    _userId = userId;
    Sdk::Adjust::addSessionCallbackParameter(AnalyticsPropertyName::UserId, userId);
}

// The service takes no user properties.
void AdjustAnalyticsProvider::SetUserProperty(const std::string&, const AnalyticsValue&, bool) {}
void AdjustAnalyticsProvider::SetUserProperties(const ParameterDictionary&, bool) {}
void AdjustAnalyticsProvider::UnsetUserProperty(const std::string&, bool) {}

Sdk::AdjustEvent AdjustAnalyticsProvider::CreateEvent(const std::string& eventToken) const {
    Sdk::AdjustEvent event(eventToken);
    // Before SetUserId, or after an empty id, the parameter is left out rather than sent empty.
    if (HasText(_userId)) event.addCallbackParameter(AnalyticsPropertyName::UserId, *_userId);
    // Read from the controller while the event is being built, so it tells when the event
    // happened. The controller throws if it has no game-time callback yet.
    event.addCallbackParameter(AnalyticsPropertyName::GameTime, std::to_string(Controller().GameTime()));
    return event;
}

void AdjustAnalyticsProvider::TrackEvent(const std::string& name, const ParameterDictionary* properties, bool) {
    const auto token = _eventTokensByName.find(name);
    // A name without a configured token is dropped silently; this is how the configuration selects
    // what Adjust receives.
    if (token == _eventTokensByName.end()) return;
    Sdk::AdjustEvent event = CreateEvent(token->second);
    if (properties) {
        // An absent value goes as the empty text: every callback parameter needs one.
        for (const auto& [key, value] : *properties) event.addCallbackParameter(key, value.ToText());
    }
    Sdk::Adjust::trackEvent(event);
}

AdjustAnalyticsProvider::PurchaseEvent AdjustAnalyticsProvider::CreatePurchaseEvent(
    const std::string& eventToken, const Store::Product& product) const {
    const double price = GetProductPriceWithoutTax(product);
    const std::string orderId = GetOrderId(product);
    // The common event comes first, so the purchase parameters are added after the user id and
    // game time.
    PurchaseEvent purchase{CreateEvent(eventToken), price, product.metadata.isoCurrencyCode, product.transactionId};
    purchase.event.addCallbackParameter(AnalyticsPropertyName::Sku, product.definition.id);
    purchase.event.addCallbackParameter(AnalyticsPropertyName::TransactionId, purchase.transactionId);
    purchase.event.addCallbackParameter(AnalyticsPropertyName::OrderId, orderId);
    return purchase;
}

void AdjustAnalyticsProvider::TrackPurchaseUnverified(const Store::Product& product) {
    PurchaseEvent purchase = CreatePurchaseEvent(Config().purchaseUnverifiedToken, product);
    // Price and currency travel here only as callback parameters. The event's own revenue is left
    // unset, so an unverified purchase is not reported to Adjust as revenue; TrackPurchaseVerified
    // does that.
    purchase.event.addCallbackParameter(AnalyticsPropertyName::Revenue,
                                        InvariantNumberFormat::General(purchase.price, 15));
    purchase.event.addCallbackParameter(AnalyticsPropertyName::Currency, purchase.currency);
    Sdk::Adjust::trackEvent(purchase.event);
}

void AdjustAnalyticsProvider::TrackPurchaseVerified(const Store::Product& product) {
    PurchaseEvent purchase = CreatePurchaseEvent(Config().purchaseVerifiedToken, product);
    // Only the verified event sets the client's revenue and transaction id fields. The transaction
    // id is also among its callback parameters, put there by CreatePurchaseEvent.
    purchase.event.setRevenue(purchase.price, purchase.currency);
    purchase.event.setTransactionId(purchase.transactionId);
    Sdk::Adjust::trackEvent(purchase.event);
}

void AdjustAnalyticsProvider::GetAttribution() {
    // The wait is over, so the destructor must no longer try to stop it.
    _attributionQuery = nullptr;
    // Until the service has reported one there is nothing to process; the client's callback brings
    // it when it comes.
    if (const auto attribution = Sdk::Adjust::getAttribution()) ProcessAttribution(*attribution, false);
}

void AdjustAnalyticsProvider::OnAttributionChanged(const Sdk::AdjustAttribution& attribution) {
    ProcessAttribution(attribution, true);
}

void AdjustAnalyticsProvider::ProcessAttribution(const Sdk::AdjustAttribution& attribution, bool isCallback) {
    Tools::Log::Log::Info(this, Describe(attribution));

    // Joins the two sources with a bar only when both have text: "Summer" and "ref1" give
    // "Summer|ref1", "ref1" alone stays "ref1", and neither gives an empty campaign.
    std::string campaign;
    if (HasText(attribution.campaign)) campaign = *attribution.campaign;
    if (HasText(attribution.fbInstallReferrer)) {
        if (!campaign.empty()) campaign += '|';
        campaign += *attribution.fbInstallReferrer;
    }
    const std::string id = attribution.adid.value_or("");
    const std::string network = attribution.network.value_or("");

    ParameterDictionary parameters;
    parameters.insert_or_assign("Id", id);
    parameters.insert_or_assign("Network", network);
    parameters.insert_or_assign("Campaign", campaign);

    ParameterDictionary userProperties;
    // User properties get a prefix, as in "Adj_Network", while the event below keeps the plain key
    // "Network".
    for (const auto& [key, value] : parameters) userProperties.insert_or_assign("Adj_" + key, value);
    Controller().UserProperties().SetProperties(userProperties, true);

    // The stored flag limits only the event to one per installation; the user properties and the
    // raise below happen at each arrival. It is set before the event goes out, so an attribution
    // processed meanwhile does not send a second one.
    if (!Engine::PlayerPrefs::HasKey(AttributionSentPrefsKey)) {
        Engine::PlayerPrefs::SetInt(AttributionSentPrefsKey, 1);
        // Goes through the controller to reach the other providers too. It comes back to this
        // one's TrackEvent, which sends it only if "Attribution" has a token.
        Controller().TrackEvent(AnalyticsEventName::Attribution, &parameters, true);
    }

    AttributionGot().Raise(AdjustAttributionData(attribution, campaign, network, isCallback));
}

}  // namespace Zelvo::Analytics::Adjust
