/*
 * Entry points for ending and copying objects: Destroy hands the object to the runtime for later,
 * DestroyImmediate finishes before returning, and Instantiate leaves the work to the cloner. Both
 * destroy calls ignore an object that fails the null test.
 */
#include "Platform/Engine/Object.h"

#include "Platform/Engine/NullReferenceException.h"
#include "Platform/Engine/ObjectCloner.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

bool IsLiveObject(const Object* object) { return !IsNull(object); }

void Object::Destroy(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    Runtime::Get().DeferDestroy(object);
}

void Object::DestroyImmediate(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    object->DestroyNow();
}

std::shared_ptr<GameObject> Object::Instantiate(const std::shared_ptr<GameObject>& original) {
    if (!original) throw NullReferenceException("The object to instantiate is null");
    return ObjectCloner::Clone(*original);
}

}  // namespace Engine
