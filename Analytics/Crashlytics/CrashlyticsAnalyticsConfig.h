#pragma once

#include "Analytics/AnalyticsConfig.h"

namespace Zelvo::Analytics::Crashlytics {

// Settings of the crash-report provider, from the asset "CrashlyticsAnalyticsConfig".
class CrashlyticsAnalyticsConfig final : public AnalyticsConfig<CrashlyticsAnalyticsConfig> {
    ZELVO_CLASS(CrashlyticsAnalyticsConfig, AnalyticsConfig<CrashlyticsAnalyticsConfig>,
                "Zelvo::Analytics::Crashlytics")

public:
    static void DescribeClass(Engine::ClassBuilder<CrashlyticsAnalyticsConfig>& builder) {
        builder.Field("setOnlyImportantUserProperties", &CrashlyticsAnalyticsConfig::setOnlyImportantUserProperties,
                      Engine::Access::Public);
    }

    // When set, user properties that are not important are not sent.
    bool setOnlyImportantUserProperties = false;
};

}  // namespace Zelvo::Analytics::Crashlytics
