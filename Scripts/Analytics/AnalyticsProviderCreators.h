#pragma once

#include "Analytics/Adjust/AdjustAnalyticsProvider.h"
#include "Analytics/AnalyticsController.h"

namespace Zelvo::Game {

// Each creator makes its provider only when the provider's configuration asset is present and
// enabled.
class AdjustAnalyticsProviderCreator {
public:
    // Subscribes `onAttributionGot` before the provider starts, so that attributions arriving
    // during its start reach the game too.
    static bool Create(Analytics::AnalyticsController& controller,
                       Analytics::Adjust::AdjustAnalyticsProvider::AttributionGotDelegate onAttributionGot);
};

class FirebaseAnalyticsProviderCreator {
public:
    static bool Create(Analytics::AnalyticsController& controller);
};

class CrashlyticsAnalyticsProviderCreator {
public:
    static bool Create(Analytics::AnalyticsController& controller);
};

}  // namespace Zelvo::Game
