#pragma once

#include "Platform/Engine/Core/CallbackRegistry.h"
#include "Platform/Engine/Core/Delegate.h"

namespace Zelvo::Tools::Time {

// Calls its listeners once per frame with the real time passed since the previous call, whatever
// the time scale. It follows the frame only while it has listeners.
class RealTimeTicker {
public:
    using TickDelegate = Engine::Delegate<void(float deltaRealTime)>;

    RealTimeTicker() = delete;

    // A listener equal to one registered already is ignored; a null listener is refused.
    static void AddListener(TickDelegate listener);
    static void RemoveListener(const TickDelegate& listener);

private:
    static void OnUpdate();
    static void Tick(float deltaRealTime);

    static inline Engine::CallbackRegistry<void(float)> TickListeners;
    static inline float _realtimeSinceStartup = 0;
};

}  // namespace Zelvo::Tools::Time
