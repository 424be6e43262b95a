#pragma once

#include <string>

#include "Platform/Sdk/CallRecorder.h"

namespace Firebase::Crashlytics {

// Stand-in of the crash-report service's client: the identity and custom keys that crash reports
// would carry. It sends nothing; it records every call it receives, in order.
class Crashlytics {
public:
    static void SetUserId(const std::string& identifier);
    static void SetCustomKey(const std::string& key, const std::string& value);

    // Not of the client: what it has received so far.
    static Sdk::CallRecorder& Calls();
};

}  // namespace Firebase::Crashlytics
