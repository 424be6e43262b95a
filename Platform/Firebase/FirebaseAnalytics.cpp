/*
 * Turns each analytics call into an operation name with named arguments and appends it to the one
 * recorder that these functions share.
 */
#include "Platform/Firebase/FirebaseAnalytics.h"

#include "Platform/Engine/Core/ProcessLifetime.h"

namespace Firebase::Analytics {

namespace {

// Rebuilds the value in the recorder's wider variant, which has a bool as well. The type held
// picks the alternative, so an integer 42 stays an integer and does not turn into 42.0.
Sdk::RecordedValue Recorded(const Parameter::Value& value) {
    return std::visit([](const auto& v) { return Sdk::RecordedValue(v); }, value);
}

}  // namespace

Sdk::CallRecorder& FirebaseAnalytics::Calls() {
    return Engine::ProcessLifetime<Sdk::CallRecorder, FirebaseAnalytics>();
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Calls().Record({"SetAnalyticsCollectionEnabled", {{"enabled", enabled}}});
}

void FirebaseAnalytics::SetUserId(const std::string& userId) { Calls().Record({"SetUserId", {{"userId", userId}}}); }

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
    Calls().Record({"SetUserProperty", {{"name", name}, {"property", property}}});
}

void FirebaseAnalytics::LogEvent(const std::string& name) { Calls().Record({"LogEvent", {{"name", name}}}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Sdk::RecordedCall call{"LogEvent", {}};
    // One place more than the parameters, for the event name that goes first. A parameter that is
    // itself called "name" stays a separate argument behind it.
    call.arguments.reserve(parameters.size() + 1);
    call.arguments.push_back({"name", name});
    for (const Parameter& parameter : parameters) {
        call.arguments.push_back({parameter.Name(), Recorded(parameter.GetValue())});
    }
    Calls().Record(std::move(call));
}

}  // namespace Firebase::Analytics
