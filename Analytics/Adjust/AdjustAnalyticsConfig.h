#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Analytics/AnalyticsConfig.h"
#include "Platform/Adjust/AdjustConfig.h"

namespace Zelvo::Analytics::Adjust {

// Settings of the attribution provider, from the asset "AdjustAnalyticsConfig".
class AdjustAnalyticsConfig final : public AnalyticsConfig<AdjustAnalyticsConfig> {
    ZELVO_CLASS(AdjustAnalyticsConfig, AnalyticsConfig<AdjustAnalyticsConfig>, "Zelvo::Analytics::Adjust")

public:
    // A game event name and the service's event token for it.
    struct EventToken {
        std::string eventName;
        std::string token;

        // A record in the asset: {"eventName": "...", "token": "..."}; a missing member stays empty.
        friend void LoadValue(EventToken& value, const nlohmann::json& json);
    };

    static void DescribeClass(Engine::ClassBuilder<AdjustAnalyticsConfig>& builder);

    std::string appToken;
    std::string purchaseUnverifiedToken;
    std::string purchaseVerifiedToken;
    std::vector<EventToken> eventTokens;
    bool isTest = false;
    ::Adjust::AdjustLogLevel adjustLogLevel = ::Adjust::AdjustLogLevel::Info;
    // Seconds of game time from start to the first query of the attribution.
    std::int32_t getAttributionDelay = 10;
};

}  // namespace Zelvo::Analytics::Adjust

template <>
struct Engine::EnumRange<::Adjust::AdjustLogLevel> {
    static constexpr auto first = ::Adjust::AdjustLogLevel::Verbose;
    static constexpr auto last = ::Adjust::AdjustLogLevel::Suppress;
};
