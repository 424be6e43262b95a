/*
 * Forwards engine callbacks from a hidden helper component to the observer's events. The observer
 * holds the helper weakly and the helper points back with a raw pointer, so the destructor must
 * cut that link.
 */
#include "Tools/Events/EngineEventsObserver.h"

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Zelvo::Tools::Events {

EngineEventsObserver::EngineEventsObserver() {
    auto object = Engine::SceneObject::Create(StaticClass().simpleName);
    Engine::Scenes::KeepAcrossLoads(*object);
    auto helper = object->AddComponent<EngineEventsHelper>();
    helper->Init(this);
    // The weak reference leaves the component's lifetime to its scene object.
    helper_ = helper;
}

EngineEventsObserver::~EngineEventsObserver() {
    // The lock fails when the helper is already gone, and there is then nothing to detach or
    // destroy.
    if (auto helper = helper_.lock()) {
        // Detached before the destruction, so a callback arriving during it finds null and raises
        // nothing.
        helper->Init(nullptr);
        Engine::Object::DestroyNow(helper->GetSceneObjectPtr());
    }
}

void EngineEventsObserver::EngineEventsHelper::OnFrame() {
    if (_engineEventsObserver) _engineEventsObserver->updateEvent_.Raise();
}

void EngineEventsObserver::EngineEventsHelper::OnPhysicsStep() {
    if (_engineEventsObserver) _engineEventsObserver->fixedUpdateEvent_.Raise();
}

void EngineEventsObserver::EngineEventsHelper::OnApplicationQuit() {
    if (_engineEventsObserver) _engineEventsObserver->quitEvent_.Raise();
}

void EngineEventsObserver::EngineEventsHelper::OnApplicationFocus(bool hasFocus) {
    if (_engineEventsObserver) _engineEventsObserver->focusEvent_.Raise(hasFocus);
}

void EngineEventsObserver::EngineEventsHelper::OnApplicationPause(bool pauseStatus) {
    if (_engineEventsObserver) _engineEventsObserver->pauseEvent_.Raise(pauseStatus);
}

}  // namespace Zelvo::Tools::Events
