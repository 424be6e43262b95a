#pragma once

#include <optional>
#include <string>

#include "Platform/Adjust/AdjustAttribution.h"
#include "Platform/Adjust/AdjustConfig.h"
#include "Platform/Adjust/AdjustEvent.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Sdk/CallRecorder.h"

namespace Adjust {

// Stand-in of the attribution service's client. Its component sits on a scene object, kept across
// scene loads, through which the client's callbacks reach the game; the operations are static and
// named as the SDK names them. It sends nothing anywhere: it records every call it receives, in order.
class Adjust final : public Engine::ScriptComponent {
    ZELVO_CLASS(Adjust, Engine::ScriptComponent, "Adjust")

public:
    static void start(const AdjustConfig& config);
    static void addSessionCallbackParameter(const std::string& key, const std::string& value);
    static void trackEvent(const AdjustEvent& event);
    // The attribution the client holds; none until the service has reported one.
    static std::optional<AdjustAttribution> getAttribution();

    // Not of the client: the service reports the attribution of this installation. The client holds
    // it from now on and, once started with an attribution-changed callback, delivers it on the main
    // thread, at the next drain of its queue, through the component on the scene object that the
    // configuration names. With no such live component the delivery is lost, as on a device.
    static void ReportAttribution(AdjustAttribution attribution);

    // Not of the client: what it has received so far.
    static Sdk::CallRecorder& Calls();

protected:
    void OnCreated() override;
};

}  // namespace Adjust
