#include "Platform/Engine/Objects/Object.h"

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Internal/ObjectCloner.h"

namespace Engine {

bool IsLiveObject(const Object* object) { return !IsNull(object); }

void Object::Destroy(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    Runtime::Get().DeferDestroy(object);
}

void Object::DestroyNow(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    object->Dismantle();
}

std::shared_ptr<SceneObject> Object::Clone(const std::shared_ptr<SceneObject>& original) {
    if (!original) throw NullReferenceException("The object to instantiate is null");
    return ObjectCloner::Clone(*original);
}

}  // namespace Engine
