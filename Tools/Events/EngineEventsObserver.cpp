#include "Tools/Events/EngineEventsObserver.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Zelvo::Tools::Events {

EngineEventsObserver::EngineEventsObserver() {
    auto object = Engine::GameObject::Create(StaticClass().simpleName);
    Engine::SceneManager::DontDestroyOnLoad(*object);
    object->AddComponent<EngineEventsHelper>()->Init(this);
}

void EngineEventsObserver::EngineEventsHelper::Update() { _engineEventsObserver->updateEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::FixedUpdate() { _engineEventsObserver->fixedUpdateEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::OnApplicationQuit() { _engineEventsObserver->quitEvent_.Raise(); }

void EngineEventsObserver::EngineEventsHelper::OnApplicationFocus(bool hasFocus) {
    _engineEventsObserver->focusEvent_.Raise(hasFocus);
}

void EngineEventsObserver::EngineEventsHelper::OnApplicationPause(bool pauseStatus) {
    _engineEventsObserver->pauseEvent_.Raise(pauseStatus);
}

}  // namespace Zelvo::Tools::Events
