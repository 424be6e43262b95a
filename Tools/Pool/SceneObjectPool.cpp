#include "Tools/Pool/SceneObjectPool.h"

namespace Zelvo::Tools::Pool {

void SceneObjectPool::Awake() {
    for (std::int32_t i = 0; i < initialCount; ++i) ReleaseObject(CreateObject());
}

void SceneObjectPool::OnDestroy() {
    _isDestroyed = true;
    for (const auto& object : _freeObjects) Engine::Object::Destroy(object);
    _freeObjects.clear();
}

std::shared_ptr<Engine::GameObject> SceneObjectPool::CreateObject() {
    return Engine::Object::Instantiate(objectTemplate);
}

std::shared_ptr<Engine::GameObject> SceneObjectPool::GetObject() {
    if (_isDestroyed) return nullptr;
    if (_freeObjects.empty()) return CreateObject();
    auto object = std::move(_freeObjects.front());
    _freeObjects.pop_front();
    object->SetActive(true);
    return object;
}

void SceneObjectPool::ReleaseObject(const std::shared_ptr<Engine::GameObject>& object) {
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
