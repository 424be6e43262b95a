#include "Tools/Pool/SceneObjectPool.h"

namespace Zelvo::Tools::Pool {

void SceneObjectPool::OnCreated() {
    for (std::int32_t i = 0; i < initialCount; ++i) ReleaseObject(CreateObject());
}

void SceneObjectPool::OnDestroyed() {
    _isDestroyed = true;
    for (const auto& object : _freeObjects) Engine::Object::Destroy(object);
    _freeObjects.clear();
}

std::shared_ptr<Engine::SceneObject> SceneObjectPool::CreateObject() { return Engine::Object::Clone(objectTemplate); }

std::shared_ptr<Engine::SceneObject> SceneObjectPool::GetObject() {
    if (_isDestroyed) return nullptr;
    if (_freeObjects.empty()) return CreateObject();
    auto object = std::move(_freeObjects.front());
    _freeObjects.pop_front();
    object->SetActive(true);
    return object;
}

void SceneObjectPool::ReleaseObject(const std::shared_ptr<Engine::SceneObject>& object) {
    if (_isDestroyed) return;
    if (Engine::IsNull(object)) throw Engine::NullReferenceException("SceneObjectPool cannot release a missing object");
    object->SetActive(false);
    _freeObjects.push_back(object);
    Engine::Transform& poolTransform = GetTransform();
    if (object->GetTransform().Parent() != &poolTransform) object->GetTransform().SetParent(&poolTransform, true);
}

void SceneObjectPool::ReleaseObject(const std::shared_ptr<IReusableObject>& component) {
    if (!component) throw Engine::NullReferenceException("SceneObjectPool cannot release through a missing component");
    component->ReleaseForReuse();
    ReleaseObject(component->sceneObject());
}

}  // namespace Zelvo::Tools::Pool
