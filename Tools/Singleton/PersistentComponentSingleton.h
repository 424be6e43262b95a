#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Tools/Singleton/ComponentSingleton.h"

namespace Zelvo::Tools::Singleton {

// A scene component created on demand on a scene object of its own, which survives scene loads.
template <class T>
class PersistentComponentSingleton : public ComponentSingleton<T> {
    ZELVO_CLASS(PersistentComponentSingleton, ComponentSingleton<T>, "Zelvo::Tools::Singleton")

public:
    static std::shared_ptr<T> Instance() {
        auto& slot = ComponentSingleton<T>::instance_;
        if (Engine::IsNull(slot)) {
            auto host = Engine::GameObject::Create(T::StaticClass().simpleName);
            slot = host->template AddComponent<T>();  // its creation already stored it
        }
        return slot;
    }

protected:
    PersistentComponentSingleton() = default;
    void Init() override { Engine::SceneManager::DontDestroyOnLoad(this->GetGameObject()); }
};

}  // namespace Zelvo::Tools::Singleton
