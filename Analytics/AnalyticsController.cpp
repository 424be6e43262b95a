/*
 * Passes identity, properties, events and purchases on to each provider in turn. Calls come
 * directly from the game, from the user-property store through the subscriptions made in Init, and
 * from a processor through those made in Wire. The controller also keeps the game-time callback,
 * the price multiplier and the last user id, which providers draw on.
 */
#include "Analytics/AnalyticsController.h"

#include "Analytics/InvariantNumberFormat.h"

namespace Zelvo::Analytics {

AnalyticsController::AnalyticsController() : _userProperties(std::make_unique<AnalyticsUserProperties>()) {}

AnalyticsController::~AnalyticsController() = default;

void AnalyticsController::Init(GetGameTimeCallbackDelegate getGameTimeCallback) {
    _getGameTimeCallback = std::move(getGameTimeCallback);
    // From here on a change announced by the store reaches the providers through the controller's
    // own methods.
    _userProperties->PropertySetEvent().Subscribe(Engine::Bind<&AnalyticsController::SetUserProperty>(this));
    _userProperties->PropertiesSetEvent().Subscribe(Engine::Bind<&AnalyticsController::SetUserProperties>(this));
    _userProperties->PropertyUnsetEvent().Subscribe(Engine::Bind<&AnalyticsController::UnsetUserProperty>(this));
}

void AnalyticsController::Wire(AnalyticsProcessor& processor) {
    processor.EventTrackedEvent().Subscribe(Engine::Bind<&AnalyticsController::TrackEvent>(this));
    processor.PurchaseUnverifiedTrackedEvent().Subscribe(
        Engine::Bind<&AnalyticsController::TrackPurchaseUnverified>(this));
    processor.PurchaseVerifiedTrackedEvent().Subscribe(Engine::Bind<&AnalyticsController::TrackPurchaseVerified>(this));
    // Last, because Init collects the start-up properties and subscribes to the game's events; a
    // report raised before the subscriptions above would have no subscriber and be lost.
    processor.Init(*_userProperties);
}

void AnalyticsController::SetStoreTaxInPercent(std::int32_t tax) {
    Tools::Log::Log::Info(this, "Set store tax " + std::to_string(tax));
    // In 64 bits, so that no tax overflows the difference.
    _priceMultiplier = static_cast<double>(100 - static_cast<std::int64_t>(tax)) / 100.0;
}

void AnalyticsController::SetStoreTaxAsMultiplier(double multiplier) {
    Tools::Log::Log::Info(this, "Set store price multiplier " + InvariantNumberFormat::General(multiplier, 15));
    // Taken as it is: 0.7 here means the same as a tax of 30 percent.
    _priceMultiplier = multiplier;
}

std::int32_t AnalyticsController::GameTime() const {
    // Checked here to give a clear error in place of a call through an empty delegate.
    if (!_getGameTimeCallback) {
        throw std::logic_error("GameTime read before Init: no GetGameTimeCallbackDelegate has been given");
    }
    return _getGameTimeCallback();
}

void AnalyticsController::SetUserId(const std::string& userId) {
    Tools::Log::Log::Info(this, "Set userId " + userId);
    // Remembered for providers created later: CreateProvider hands it to them unless it is empty.
    _userId = userId;
    // Going by index, with the size read again at each step, keeps this loop and those below valid
    // if a call adds a provider and the vector reallocates.
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->SetUserId(*_userId);
}

void AnalyticsController::SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) {
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->SetUserProperty(name, value, isImportant);
}

void AnalyticsController::SetUserProperties(const ParameterDictionary& properties, bool isImportant) {
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->SetUserProperties(properties, isImportant);
}

void AnalyticsController::UnsetUserProperty(const std::string& name, bool isImportant) {
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->UnsetUserProperty(name, isImportant);
}

// Properties may be null for an event without parameters; the pointer is passed on unchanged.
void AnalyticsController::TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) {
    Tools::Log::Log::Info(this, "Track event " + name);
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->TrackEvent(name, properties, isImportant);
}

void AnalyticsController::TrackPurchaseUnverified(const Store::Product& product) {
    Tools::Log::Log::Info(this, "Track purchase unverified " + product.definition.id);
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->TrackPurchaseUnverified(product);
}

void AnalyticsController::TrackPurchaseVerified(const Store::Product& product) {
    Tools::Log::Log::Info(this, "Track purchase verified " + product.definition.id);
    for (std::size_t i = 0; i < _providers.size(); ++i) _providers[i]->TrackPurchaseVerified(product);
}

void AnalyticsController::AppendPropertiesToInstallEvent(ParameterDictionary& properties) {
    // CreateProvider refuses to run without a processor, so the pointer is set by the time a
    // provider's install check gets here. After several CreateProcessor calls the newest one
    // answers.
    _processor->AppendPropertiesToInstallEvent(properties);
}

}  // namespace Zelvo::Analytics
