#pragma once

#include <string>

#include "Analytics/ParameterDictionary.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Platform/Store/Product.h"

namespace Zelvo::Analytics {

class AnalyticsUserProperties;

// The base of the game's analytics processor, which turns the game's happenings into reports. Each
// report becomes one raise of an event; the controller is its subscriber. A concrete processor
// declares its class (ZELVO_CLASS) and has a constructor without arguments.
class AnalyticsProcessor : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(AnalyticsProcessor, "Zelvo::Analytics")

public:
    using EventTrackedSignature = void(const std::string& name, const ParameterDictionary* properties,
                                       bool isImportant);
    using PurchaseTrackedSignature = void(const Store::Product& product);
    using EventTrackedDelegate = Engine::Delegate<EventTrackedSignature>;
    using PurchaseTrackedDelegate = Engine::Delegate<PurchaseTrackedSignature>;

    ~AnalyticsProcessor() override = default;
    AnalyticsProcessor(const AnalyticsProcessor&) = delete;
    AnalyticsProcessor& operator=(const AnalyticsProcessor&) = delete;

    Engine::EventSink<PurchaseTrackedSignature> PurchaseUnverifiedTrackedEvent() {
        return Engine::EventSink<PurchaseTrackedSignature>(purchaseUnverifiedTracked_);
    }
    Engine::EventSink<PurchaseTrackedSignature> PurchaseVerifiedTrackedEvent() {
        return Engine::EventSink<PurchaseTrackedSignature>(purchaseVerifiedTracked_);
    }
    Engine::EventSink<EventTrackedSignature> EventTrackedEvent() {
        return Engine::EventSink<EventTrackedSignature>(eventTracked_);
    }

    // Stores the store, then records the start-up properties and subscribes to the game's events.
    // The store already holds the installer name and install mode, read when the controller made it
    // (the warning "Property InstallerName is null" comes from there).
    void Init(AnalyticsUserProperties& userProperties);

    // Adds the game's own entries to the parameters of a provider's install event.
    virtual void AppendPropertiesToInstallEvent(ParameterDictionary& properties) = 0;

protected:
    AnalyticsProcessor() = default;

    // Null until Init.
    AnalyticsUserProperties* UserProperties() const { return userProperties_; }

    // A report with no subscriber is dropped.
    void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant);
    void TrackPurchaseVerified(const Store::Product& product);
    void TrackPurchaseUnverified(const Store::Product& product);

    virtual void CollectAllUserProperties() = 0;
    virtual void SubscribeForEvents() = 0;

private:
    Engine::Event<PurchaseTrackedSignature> purchaseUnverifiedTracked_;
    Engine::Event<PurchaseTrackedSignature> purchaseVerifiedTracked_;
    Engine::Event<EventTrackedSignature> eventTracked_;
    AnalyticsUserProperties* userProperties_ = nullptr;
};

}  // namespace Zelvo::Analytics
