/*
 * Gathers what the client needs before it starts. The constructor takes the token and the
 * environment, which have no setters, while the log level and the callback can be set afterwards.
 * The getters that return references point into the config itself, so such a reference must not
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Adjust/AdjustAttribution.h"
#include "Platform/Engine/Core/Delegate.h"

namespace Adjust {

enum class AdjustEnvironment { Sandbox, Production };
std::string_view AdjustEnvironmentName(AdjustEnvironment environment);

// The values rise from Verbose to Suppress, so a larger number stands for a quieter setting.
enum class AdjustLogLevel : std::int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7,
};

// The settings the client starts with. Named as the SDK names them.
class AdjustConfig {
public:
    using AttributionChangedDelegate = Engine::Delegate<void(const AdjustAttribution&)>;

    AdjustConfig(std::string appToken, AdjustEnvironment environment)
        : appToken_(std::move(appToken)), environment_(environment) {}

    void setLogLevel(AdjustLogLevel level) { logLevel_ = level; }
    // The callback reaches the game through the client's component on the scene object of this name.
    void setAttributionChangedDelegate(AttributionChangedDelegate callback, std::string sceneName = "Adjust") {
        // Each call replaces both values: a second call that gives no name puts the scene name
        // back to "Adjust".
        attributionChanged_ = std::move(callback);
        sceneName_ = std::move(sceneName);
    }

    const std::string& AppToken() const { return appToken_; }
    AdjustEnvironment Environment() const { return environment_; }
    AdjustLogLevel LogLevel() const { return logLevel_; }
    const AttributionChangedDelegate& AttributionChanged() const { return attributionChanged_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    std::string appToken_;
    AdjustEnvironment environment_;
    AdjustLogLevel logLevel_ = AdjustLogLevel::Info;
    AttributionChangedDelegate attributionChanged_;
    // Stays empty until a callback is set, because "Adjust" is the setter's default argument and
    // not this field's.
    std::string sceneName_;
};

}  // namespace Adjust
