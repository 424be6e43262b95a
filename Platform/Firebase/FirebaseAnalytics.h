#pragma once

#include <string>
#include <vector>

#include "Platform/Firebase/Parameter.h"
#include "Platform/Sdk/CallRecorder.h"

namespace Firebase::Analytics {

// Stand-in of the analytics event service's client. It sends nothing anywhere: it records every
// call it receives, in order, for tests and the sample to read back.
class FirebaseAnalytics {
public:
    // The client's predefined parameter names.
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterTransactionId = "transaction_id";
    static constexpr const char* ParameterItemId = "item_id";

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& property);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    // Not of the client: what it has received so far.
    static Sdk::CallRecorder& Calls();
};

}  // namespace Firebase::Analytics
