#include "Platform/Crashlytics/Crashlytics.h"

namespace Firebase::Crashlytics {

Sdk::CallRecorder& Crashlytics::Calls() {
    static auto* recorder = new Sdk::CallRecorder();
    return *recorder;
}

void Crashlytics::SetUserId(const std::string& identifier) {
    Calls().Record({"SetUserId", {{"identifier", identifier}}});
}

void Crashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Calls().Record({"SetCustomKey", {{"key", key}, {"value", value}}});
}

}  // namespace Firebase::Crashlytics
