/*
 * Each setter writes one record, the method's name followed by its arguments as name and value
 * pairs, to the recorder that Calls() hands out.
 */
#include "Platform/Crashlytics/Crashlytics.h"

#include "Platform/Engine/Core/ProcessLifetime.h"

namespace Firebase::Crashlytics {

Sdk::CallRecorder& Crashlytics::Calls() { return Engine::ProcessLifetime<Sdk::CallRecorder, Crashlytics>(); }

void Crashlytics::SetUserId(const std::string& identifier) {
    Calls().Record({"SetUserId", {{"identifier", identifier}}});
}

void Crashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Calls().Record({"SetCustomKey", {{"key", key}, {"value", value}}});
}

}  // namespace Firebase::Crashlytics
