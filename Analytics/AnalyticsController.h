#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Analytics/AnalyticsProcessor.h"
#include "Analytics/AnalyticsProvider.h"
#include "Analytics/AnalyticsUserProperties.h"
#include "Analytics/IAnalytics.h"
#include "Platform/Engine/Core/Delegate.h"
#include "Tools/Log/Log.h"
#include "Tools/Singleton/Singleton.h"

namespace Zelvo::Analytics {

// The one object through which the game drives analytics. It owns the providers, the processor and
// the user-property store, and passes every identity, property, event and purchase call on to each
// provider in the order the providers were created. Constructing it makes it the singleton instance.
//
// Start-up order: construct, Init, CreateProcessor, then CreateProvider for each provider; SetUserId
// at any point. Everything runs on the main thread.
class AnalyticsController final : public Tools::Singleton::Singleton<AnalyticsController>, public IAnalytics {
    ZELVO_CLASS(AnalyticsController, Tools::Singleton::Singleton<AnalyticsController>, "Zelvo::Analytics")

public:
    // The game's current game time, as a whole number.
    using GetGameTimeCallbackDelegate = Engine::Delegate<std::int32_t()>;

    // Makes the user-property store, which reads the installer name and the install mode from
    // Engine::Application now: without an installer name it logs the warning
    // "Property InstallerName is null" (set one first to avoid it).
    AnalyticsController();
    ~AnalyticsController() override;

    void Init(GetGameTimeCallbackDelegate getGameTimeCallback);

    template <class TProcessor>
    void CreateProcessor();

    // Throws std::logic_error before CreateProcessor or before Init (the provider's install event
    // reads the game time), and std::invalid_argument for a null asset. Everything is checked before
    // anything changes: no client is started, no install flag is written and no provider is listed,
    // so a later correct start still sends the installation's "Install" event.
    template <class TProvider, class TConfig>
    void CreateProvider(std::shared_ptr<TConfig> config);

    // The store's share of a price. Until one of these is called the tax is 15 % (PriceMultiplier
    // 0.85); SetStoreTaxInPercent(0) reports full prices. Set it before the first purchase.
    void SetStoreTaxInPercent(std::int32_t tax);
    void SetStoreTaxAsMultiplier(double multiplier);

    AnalyticsUserProperties& UserProperties() { return *_userProperties; }
    // Asks the game-time callback at every read. Throws std::logic_error before Init.
    std::int32_t GameTime() const;
    // The share of a store price left after the store's tax.
    double PriceMultiplier() const { return _priceMultiplier; }

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) override;
    void SetUserProperties(const ParameterDictionary& properties, bool isImportant) override;
    void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) override;
    void TrackPurchaseUnverified(const Store::Product& product) override;
    void TrackPurchaseVerified(const Store::Product& product) override;

private:
    friend class AnalyticsProvider<>;

    // For the install check of the provider base.
    void AppendPropertiesToInstallEvent(ParameterDictionary& properties);
    void UnsetUserProperty(const std::string& name, bool isImportant);
    void Wire(AnalyticsProcessor& processor);

    // Declared first, so that the processors and providers that refer to it go before it.
    std::unique_ptr<AnalyticsUserProperties> _userProperties;
    std::vector<std::unique_ptr<AnalyticsProvider<>>> _providers;
    GetGameTimeCallbackDelegate _getGameTimeCallback;
    // Every processor made stays alive: a replaced one is still subscribed to the game's events and
    // still reports through the controller.
    std::vector<std::unique_ptr<AnalyticsProcessor>> _processors;
    AnalyticsProcessor* _processor = nullptr;
    std::optional<std::string> _userId;
    double _priceMultiplier = 0.85;
};

template <class TProcessor>
void AnalyticsController::CreateProcessor() {
    static_assert(std::is_base_of_v<AnalyticsProcessor, TProcessor>, "a processor derives from AnalyticsProcessor");
    Engine::RequireOwnClass<TProcessor>();
    Tools::Log::Log::Info(this, "Create processor " + TProcessor::StaticClass().simpleName);
    auto processor = std::make_unique<TProcessor>();
    _processor = processor.get();
    _processors.push_back(std::move(processor));
    Wire(*_processor);
}

template <class TProvider, class TConfig>
void AnalyticsController::CreateProvider(std::shared_ptr<TConfig> config) {
    static_assert(std::is_base_of_v<AnalyticsProvider<TConfig>, TProvider>,
                  "a provider derives from AnalyticsProvider of its configuration");
    Engine::RequireOwnClass<TProvider>();
    if (_processor == nullptr) throw std::logic_error("Processor must be created before creating a provider");
    if (!_getGameTimeCallback) throw std::logic_error("Init must be called before creating a provider");
    if (!config) throw std::invalid_argument("A provider needs its configuration asset");
    Tools::Log::Log::Info(this, "Create provider " + TProvider::StaticClass().simpleName);
    auto provider = std::make_unique<TProvider>();
    static_cast<AnalyticsProvider<TConfig>&>(*provider).Init(*this, std::move(config));
    if (_userId && !_userId->empty()) provider->SetUserId(*_userId);
    _providers.push_back(std::move(provider));
}

}  // namespace Zelvo::Analytics
