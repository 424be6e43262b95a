#pragma once

#include <memory>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Objects/Component.h"
#include "Tools/Singleton/Singleton.h"

namespace Zelvo::Tools::Events {

// The engine's recurring moments (every frame, every physics step, application quit, focus and
// pause changes) as events, for code that is not a scene component itself. Constructing it creates
// a scene object of its own, kept across scene loads, whose component raises the events.
class EngineEventsObserver final : public Singleton::Singleton<EngineEventsObserver> {
    ZELVO_CLASS(EngineEventsObserver, ::Zelvo::Tools::Singleton::Singleton<EngineEventsObserver>,
                "Zelvo::Tools::Events")

public:
    using OnApplicationFocusDelegate = Engine::Delegate<void(bool hasFocus)>;
    using OnApplicationPauseDelegate = Engine::Delegate<void(bool pauseStatus)>;

    EngineEventsObserver();
    // An observer that goes away takes its scene object with it, so nothing raises into it after.
    ~EngineEventsObserver() override;

    Engine::EventSink<void()> UpdateEvent() { return Engine::EventSink<void()>(updateEvent_); }
    Engine::EventSink<void()> FixedUpdateEvent() { return Engine::EventSink<void()>(fixedUpdateEvent_); }
    Engine::EventSink<void()> OnApplicationQuitEvent() { return Engine::EventSink<void()>(quitEvent_); }
    Engine::EventSink<void(bool)> OnApplicationFocusEvent() { return Engine::EventSink<void(bool)>(focusEvent_); }
    Engine::EventSink<void(bool)> OnApplicationPauseEvent() { return Engine::EventSink<void(bool)>(pauseEvent_); }

private:
    // Receives the engine's moments on the observer's scene object and raises them on the observer.
    class EngineEventsHelper final : public Engine::ScriptComponent {
        ZELVO_CLASS(EngineEventsHelper, Engine::ScriptComponent, "Zelvo::Tools::Events::EngineEventsObserver")

    public:
        // Null detaches the helper: it then raises nothing.
        void Init(EngineEventsObserver* observer) { _engineEventsObserver = observer; }

    protected:
        void OnFrame() override;
        void OnPhysicsStep() override;
        void OnApplicationQuit() override;
        void OnApplicationFocus(bool hasFocus) override;
        void OnApplicationPause(bool pauseStatus) override;

    private:
        EngineEventsObserver* _engineEventsObserver = nullptr;
    };

    std::weak_ptr<EngineEventsHelper> helper_;
    Engine::Event<void()> updateEvent_;
    Engine::Event<void()> fixedUpdateEvent_;
    Engine::Event<void()> quitEvent_;
    Engine::Event<void(bool)> focusEvent_;
    Engine::Event<void(bool)> pauseEvent_;
};

}  // namespace Zelvo::Tools::Events
