#pragma once

#include <memory>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Tools/Singleton/ComponentSingleton.h"

namespace Zelvo::Tools::Singleton {

// A scene component created on demand on a scene object of its own, which survives scene loads.
template <class T>
class PersistentComponentSingleton : public ComponentSingleton<T> {
    ZELVO_CLASS(PersistentComponentSingleton, ComponentSingleton<T>, "Zelvo::Tools::Singleton")

public:
    static std::shared_ptr<T> Instance() {
        Engine::RequireOwnClass<T>();
        auto& slot = ComponentSingleton<T>::instance_;
        if (Engine::IsNull(slot)) {
            auto host = Engine::SceneObject::Create(T::StaticClass().simpleName);
            slot = host->template AddComponent<T>();  // its creation already stored it
        }
        return slot;
    }

protected:
    PersistentComponentSingleton() = default;
    void Init() override { Engine::Scenes::KeepAcrossLoads(this->GetSceneObject()); }
};

}  // namespace Zelvo::Tools::Singleton
