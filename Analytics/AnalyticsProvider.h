#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Analytics/AnalyticsConfig.h"
#include "Analytics/IAnalytics.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Platform/Store/Decimal.h"
#include "Platform/Store/Product.h"

namespace Zelvo::Analytics {

class AnalyticsController;

// `AnalyticsProvider<>` is the base of every provider adapter; `AnalyticsProvider<TConfig>` adds the
// provider's configuration asset. (One name for both, as C++ allows through the default argument.)
template <class TConfig = void>
class AnalyticsProvider;

// An adapter between the controller and one outside service. The controller creates it, calls Init
// once and then passes every identity, property, event and purchase call on to it.
template <>
class AnalyticsProvider<void> : public Engine::Inspectable, public IAnalytics {
    ZELVO_ROOT_CLASS(AnalyticsProvider, "Zelvo::Analytics")

public:
    ~AnalyticsProvider() override = default;
    AnalyticsProvider(const AnalyticsProvider&) = delete;
    AnalyticsProvider& operator=(const AnalyticsProvider&) = delete;

    virtual void UnsetUserProperty(const std::string& name, bool isImportant) = 0;

protected:
    AnalyticsProvider() = default;

    // Starts and configures the service client; Controller and the configuration are set by then.
    virtual void Activate() = 0;

    virtual Store::Decimal GetProductLocalizedPrice(const Store::Product& product) const;
    // The localized price without the store's tax, at full double precision.
    double GetProductPriceWithoutTax(const Store::Product& product) const;
    // The store's order id from the receipt; the transaction id for stores other than "GooglePlay";
    // "unknown", with an error line, when there is no usable receipt. Throws ReceiptFormatError when
    // the receipt is JSON of the wrong shape.
    std::string GetOrderId(const Store::Product& product) const;

    AnalyticsController& Controller() const { return *controller_; }

private:
    friend class AnalyticsController;
    template <class>
    friend class AnalyticsProvider;

    void Init(AnalyticsController& controller);
    // Sends this provider's "Install" event once per installation; the flag is written first.
    void CheckInstall();

    AnalyticsController* controller_ = nullptr;
};

template <class TConfig>
class AnalyticsProvider : public AnalyticsProvider<> {
    ZELVO_CLASS(AnalyticsProvider, AnalyticsProvider<>, "Zelvo::Analytics")

protected:
    AnalyticsProvider() = default;

    // Shared with the configuration singleton.
    const TConfig& Config() const { return *config_; }

private:
    friend class AnalyticsController;

    void Init(AnalyticsController& controller, std::shared_ptr<TConfig> config) {
        static_assert(std::is_base_of_v<AnalyticsConfig<TConfig>, TConfig>,
                      "a provider's configuration derives from AnalyticsConfig of itself");
        config_ = std::move(config);
        AnalyticsProvider<>::Init(controller);
    }

    std::shared_ptr<TConfig> config_;
};

}  // namespace Zelvo::Analytics
