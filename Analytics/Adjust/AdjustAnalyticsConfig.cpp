#include "Analytics/Adjust/AdjustAnalyticsConfig.h"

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

}  // namespace Zelvo::Analytics::Adjust
