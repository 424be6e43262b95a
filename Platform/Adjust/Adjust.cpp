/*
 * Turns client calls into named records with their arguments and passes a reported attribution on
 * to the game's callback. Configuration, attribution and the latest component sit in one shared
 * state. A reported attribution is stored at once and delivered later by a task posted to the main
 * thread, provided that a configuration with a callback is set and the component's object bears
 * the configured scene name.
 */
#include "Platform/Adjust/Adjust.h"

#include <memory>

#include "Platform/Engine/Core/ProcessLifetime.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Adjust {

namespace {

struct ClientState {
    std::optional<AdjustConfig> config;  // set by start
    std::optional<AdjustAttribution> attribution;
    // Weak, so that this state does not keep the component alive; delivery has to lock it first.
    std::weak_ptr<Adjust> component;  // the latest component created
};

ClientState& State() { return Engine::ProcessLifetime<ClientState>(); }

std::string LogLevelName(AdjustLogLevel level) {
    switch (level) {
        case AdjustLogLevel::Verbose: return "Verbose";
        case AdjustLogLevel::Debug: return "Debug";
        case AdjustLogLevel::Info: return "Info";
        case AdjustLogLevel::Warn: return "Warn";
        case AdjustLogLevel::Error: return "Error";
        case AdjustLogLevel::Assert: return "Assert";
        case AdjustLogLevel::Suppress: return "Suppress";
    }
    // Reached only by a value that matches no enumerator, such as a cast 42, which is written as
    // "42".
    return std::to_string(static_cast<std::int32_t>(level));
}

void Deliver(const AdjustAttribution& attribution) {
    const ClientState& state = State();
    // Without a configuration or callback the attribution is not announced, and a later start does
    // not make up for it; it can still be read from the state.
    if (!state.config || !state.config->AttributionChanged()) return;
    const auto component = state.component.lock();
    // A pointer that locks may still refer to an object the engine has destroyed, hence the null
    // test before the name is read.
    if (Engine::IsNull(component) || component->GetSceneObject().Name() != state.config->SceneName()) return;
    // A copy: the callback may start the client again and replace the configuration.
    const AdjustConfig::AttributionChangedDelegate callback = state.config->AttributionChanged();
    callback(attribution);
}

}  // namespace

std::string_view AdjustEnvironmentName(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Sandbox ? "sandbox" : "production";
}

Sdk::CallRecorder& Adjust::Calls() { return Engine::ProcessLifetime<Sdk::CallRecorder, Adjust>(); }

void Adjust::OnCreated() {
    // A component created later takes over as the delivery target.
    State().component = std::static_pointer_cast<Adjust>(shared_from_this());
    Engine::Scenes::KeepAcrossLoads(GetSceneObject());
}

void Adjust::start(const AdjustConfig& config) {
    Calls().Record({"start",
                    {{"appToken", config.AppToken()},
                     {"environment", std::string(AdjustEnvironmentName(config.Environment()))},
                     {"logLevel", LogLevelName(config.LogLevel())},
                     {"attributionChangedDelegate", static_cast<bool>(config.AttributionChanged())},
                     {"sceneName", config.SceneName()}}});
    // A second start replaces the whole configuration, callback and scene name included, but
    // leaves a stored attribution alone.
    State().config = config;
}

void Adjust::addSessionCallbackParameter(const std::string& key, const std::string& value) {
    Calls().Record({"addSessionCallbackParameter", {{"key", key}, {"value", value}}});
}

void Adjust::trackEvent(const AdjustEvent& event) {
    Sdk::RecordedCall call{"trackEvent", {}};
    // The extra four are the event token, revenue, currency and transaction id.
    call.arguments.reserve(event.CallbackParameters().size() + 4);
    call.arguments.push_back({"eventToken", event.EventToken()});
    // The prefix keeps the caller's keys apart from the fixed names: a parameter "revenue" is
    // recorded as "callback:revenue".
    for (const auto& [key, value] : event.CallbackParameters()) call.arguments.push_back({"callback:" + key, value});
    if (const auto& revenue = event.GetRevenue()) {
        call.arguments.push_back({"revenue", revenue->amount});
        call.arguments.push_back({"currency", revenue->currency});
    }
    if (const auto& transactionId = event.TransactionId()) {
        call.arguments.push_back({"transactionId", *transactionId});
    }
    Calls().Record(std::move(call));
}

std::optional<AdjustAttribution> Adjust::getAttribution() {
    Calls().Record({"getAttribution", {}});
    // Empty until an attribution has been reported.
    return State().attribution;
}

void Adjust::ReportAttribution(AdjustAttribution attribution) {
    // Copied before the next line moves the value into the task, and stored before posting, so
    // that the callback can already read it through getAttribution.
    State().attribution = attribution;
    Engine::Runtime::Get().MainThread().Post([attribution = std::move(attribution)] { Deliver(attribution); });
}

}  // namespace Adjust
