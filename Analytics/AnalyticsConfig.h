#pragma once

#include "BuildConfig/IBuildConfig.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Singleton/ConfigSingleton.h"

namespace Zelvo::Analytics {

// The base of a provider's configuration asset, loaded from the resources folder under the simple
// name of the concrete class T. The game creates the provider only when the asset is present and
// enabled.
template <class T>
class AnalyticsConfig : public Tools::Singleton::ConfigSingleton<T>, public BuildConfig::IBuildConfig {
    ZELVO_CLASS(AnalyticsConfig, Tools::Singleton::ConfigSingleton<T>, "Zelvo::Analytics")

public:
    static void DescribeClass(Engine::ClassBuilder<AnalyticsConfig>& builder) {
        builder.Field("isEnabled", &AnalyticsConfig::isEnabled, Engine::Access::Public);
    }

    void Prebuild() override {}

    bool isEnabled = false;

protected:
    AnalyticsConfig() = default;
};

}  // namespace Zelvo::Analytics
