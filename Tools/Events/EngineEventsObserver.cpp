#include "Tools/Events/EngineEventsObserver.h"

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Zelvo::Tools::Events {

EngineEventsObserver::EngineEventsObserver() {
    auto object = Engine::SceneObject::Create(StaticClass().simpleName);
    Engine::Scenes::KeepAcrossLoads(*object);
    object->AddComponent<EngineEventsHelper>()->Init(this);
}

void EngineEventsObserver::EngineEventsHelper::OnFrame() { _engineEventsObserver->updateEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::OnPhysicsStep() { _engineEventsObserver->fixedUpdateEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::OnApplicationQuit() { _engineEventsObserver->quitEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::OnApplicationFocus(bool hasFocus) {
    _engineEventsObserver->focusEvent_.Raise(hasFocus);
}

void EngineEventsObserver::EngineEventsHelper::OnApplicationPause(bool pauseStatus) {
    _engineEventsObserver->pauseEvent_.Raise(pauseStatus);
}

}  // namespace Zelvo::Tools::Events
