#pragma once

#include "Analytics/AnalyticsConfig.h"

namespace Zelvo::Analytics::Firebase {

// Settings of the analytics event provider, from the asset "FirebaseAnalyticsConfig".
class FirebaseAnalyticsConfig final : public AnalyticsConfig<FirebaseAnalyticsConfig> {
    ZELVO_CLASS(FirebaseAnalyticsConfig, AnalyticsConfig<FirebaseAnalyticsConfig>, "Zelvo::Analytics::Firebase")

public:
    static void DescribeClass(Engine::ClassBuilder<FirebaseAnalyticsConfig>& builder) {
        builder
            .Field("setOnlyImportantUserProperties", &FirebaseAnalyticsConfig::setOnlyImportantUserProperties,
                   Engine::Access::Public)
            .Field("trackOnlyImportantEvents", &FirebaseAnalyticsConfig::trackOnlyImportantEvents,
                   Engine::Access::Public);
    }

    // Both are on unless the asset turns them off: by default only what the caller marks
    // isImportant reaches the service.
    // When set, user properties that are not important are not sent.
    bool setOnlyImportantUserProperties = true;
    // When set, events that are not important are not sent.
    bool trackOnlyImportantEvents = true;
};

}  // namespace Zelvo::Analytics::Firebase
