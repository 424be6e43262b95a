#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Tools/Components/RequiredFieldsComponent.h"
#include "Tools/Pool/IReusableObject.h"

namespace Zelvo::Tools::Pool {

// Keeps inactive clones of one template object for reuse. Waiting objects are inactive children of
// the pool's own object. An object handed out belongs to the caller until it is released; the pool
// keeps no record of it.
class SceneObjectPool : public Components::RequiredFieldsComponent {
    ZELVO_CLASS(SceneObjectPool, Components::RequiredFieldsComponent, "Zelvo::Tools::Pool")

public:
    static void DescribeClass(Engine::ClassBuilder<SceneObjectPool>& b) {
        b.Field("objectTemplate", &SceneObjectPool::objectTemplate, Engine::Access::Private, Engine::kSerialized);
        b.Field("initialCount", &SceneObjectPool::initialCount, Engine::Access::Private, Engine::kSerialized);
    }

    // The object that has waited longest, activated; a new clone when none waits; null once the
    // pool is destroyed.
    std::shared_ptr<Engine::SceneObject> GetObject();

    // The first T component of a fetched object, or null when it has none.
    template <class T>
    std::shared_ptr<T> GetObject() {
        const auto object = GetObject();
        if (!object) throw Engine::NullReferenceException("SceneObjectPool is destroyed and has no object to give");
        return object->GetComponent<T>();
    }

    // Deactivates the object, queues it and moves it under the pool's object. Ignored once the pool
    // is destroyed. Release each object once between two fetches: the pool does not check.
    void ReleaseObject(const std::shared_ptr<Engine::SceneObject>& object);
    // Tells the component, then releases its object.
    void ReleaseObject(const std::shared_ptr<IReusableObject>& component);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<Engine::SceneObject> CreateObject();

    std::shared_ptr<Engine::SceneObject> objectTemplate;
    std::int32_t initialCount = 0;
    std::deque<std::shared_ptr<Engine::SceneObject>> _freeObjects;
    bool _isDestroyed = false;
};

}  // namespace Zelvo::Tools::Pool
