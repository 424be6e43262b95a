#include "Tools/Time/RealTimeTicker.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Frame/Runtime.h"
#include "Tools/Events/EngineEventsObserver.h"

namespace Zelvo::Tools::Time {

void RealTimeTicker::AddListener(TickDelegate listener) {
    if (!listener) throw std::invalid_argument("A tick listener must not be null");
    if (TickListeners.Contains(listener)) return;
    if (TickListeners.Empty()) {
        Events::EngineEventsObserver::Instance().UpdateEvent().Subscribe(
            Engine::Delegate<void()>::Bind<&RealTimeTicker::OnUpdate>());
        _realtimeSinceStartup = Engine::Time::RealtimeSinceStartup();
    }
    TickListeners.Add(std::move(listener));
}

void RealTimeTicker::RemoveListener(const TickDelegate& listener) {
    TickListeners.Remove(listener);
    if (TickListeners.Empty()) {
        Events::EngineEventsObserver::Instance().UpdateEvent().Unsubscribe(
            Engine::Delegate<void()>::Bind<&RealTimeTicker::OnUpdate>());
    }
}

void RealTimeTicker::OnUpdate() {
    const float now = Engine::Time::RealtimeSinceStartup();
    const float delta = now - _realtimeSinceStartup;
    _realtimeSinceStartup = now;
    Tick(delta);
}

void RealTimeTicker::Tick(float deltaRealTime) { TickListeners.CallAll(deltaRealTime); }

}  // namespace Zelvo::Tools::Time
