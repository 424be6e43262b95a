/*
 * Registers the settings' fields by name with the engine's class builder, and reads one
 * event-token record from JSON.
 */
#include "Analytics/Adjust/AdjustAnalyticsConfig.h"

#include <nlohmann/json.hpp>

namespace Zelvo::Analytics::Adjust {

void AdjustAnalyticsConfig::DescribeClass(Engine::ClassBuilder<AdjustAnalyticsConfig>& builder) {
    using Engine::Access;
    builder.Field("appToken", &AdjustAnalyticsConfig::appToken, Access::Public)
        .Field("purchaseUnverifiedToken", &AdjustAnalyticsConfig::purchaseUnverifiedToken, Access::Public)
        .Field("purchaseVerifiedToken", &AdjustAnalyticsConfig::purchaseVerifiedToken, Access::Public)
        .Field("eventTokens", &AdjustAnalyticsConfig::eventTokens, Access::Public)
        .Field("isTest", &AdjustAnalyticsConfig::isTest, Access::Public)
        .Field("adjustLogLevel", &AdjustAnalyticsConfig::adjustLogLevel, Access::Public)
        .Field("getAttributionDelay", &AdjustAnalyticsConfig::getAttributionDelay, Access::Public);
}

void LoadValue(AdjustAnalyticsConfig::EventToken& value, const nlohmann::json& json) {
    // A string, array or null in place of the record is refused here, before any member is looked
    // up.
    if (!json.is_object()) throw Engine::FieldLoadError("expects an object with eventName and token");
    // Filled apart from value, so a member that fails to load leaves the caller's record as it
    // was. It starts empty: {"eventName": "PlayerLevelUp"} gives an empty token even if value held
    // one before.
    AdjustAnalyticsConfig::EventToken loaded;
    if (auto name = json.find("eventName"); name != json.end()) Engine::LoadValue(loaded.eventName, *name);
    if (auto token = json.find("token"); token != json.end()) Engine::LoadValue(loaded.token, *token);
    value = std::move(loaded);
}

}  // namespace Zelvo::Analytics::Adjust
