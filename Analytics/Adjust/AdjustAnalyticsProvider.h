#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Analytics/Adjust/AdjustAnalyticsConfig.h"
#include "Analytics/Adjust/AdjustAttributionData.h"
#include "Analytics/AnalyticsProvider.h"
#include "Platform/Adjust/AdjustAttribution.h"
#include "Platform/Adjust/AdjustEvent.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Frame/RoutineScheduler.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Zelvo::Analytics::Adjust {

// The adapter of the Adjust attribution service. Events go out only when the configuration names a
// token for them, and carry their data as callback parameters; the install attribution becomes three
// important user properties, a once-per-installation "Attribution" event for every provider and a
// raise of AttributionGotEvent.
class AdjustAnalyticsProvider : public AnalyticsProvider<AdjustAnalyticsConfig> {
    ZELVO_CLASS(AdjustAnalyticsProvider, AnalyticsProvider<AdjustAnalyticsConfig>, "Zelvo::Analytics::Adjust")

public:
    using AttributionGotSignature = void(const AdjustAttributionData& attribution);
    using AttributionGotDelegate = Engine::Delegate<AttributionGotSignature>;

    // Raised at every arrival of an attribution, from any provider instance.
    static Engine::EventSink<AttributionGotSignature> AttributionGotEvent();

    AdjustAnalyticsProvider() = default;
    ~AdjustAnalyticsProvider() override;

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) override;
    void SetUserProperties(const ParameterDictionary& properties, bool isImportant) override;
    void UnsetUserProperty(const std::string& name, bool isImportant) override;
    void TrackPurchaseUnverified(const Store::Product& product) override;
    void TrackPurchaseVerified(const Store::Product& product) override;
    void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) override;

protected:
    void Activate() override;

private:
    static constexpr const char* AttributionSentPrefsKey = "Adjust_AttributionSent";

    static Engine::Event<AttributionGotSignature>& AttributionGot();

    ::Adjust::AdjustEvent CreateEvent(const std::string& eventToken) const;
    // Both purchase events: the common event with the product id, transaction id and order id as
    // callback parameters, and the net price and currency that each kind adds in its own way.
    struct PurchaseEvent {
        ::Adjust::AdjustEvent event;
        double price;
        std::string currency;
        std::string transactionId;
    };
    PurchaseEvent CreatePurchaseEvent(const std::string& eventToken, const Store::Product& product) const;
    void GetAttribution();
    void OnAttributionChanged(const ::Adjust::AdjustAttribution& attribution);
    void ProcessAttribution(const ::Adjust::AdjustAttribution& attribution, bool isCallback);

    std::unordered_map<std::string, std::string> _eventTokensByName;
    std::optional<std::string> _userId;
    // The client's scene object and the delayed query: both go with this provider, so that nothing
    // calls back into it afterwards.
    std::shared_ptr<Engine::SceneObject> _adjustObject;
    Engine::RoutineHandle _attributionQuery;
};

}  // namespace Zelvo::Analytics::Adjust
