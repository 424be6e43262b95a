/*
 * Implements the destruction and copying of engine objects. One way of destroying hands the object
 * to the runtime for later; the other tears it down inside the call through the virtual Dismantle.
 * Before a component goes at once, its siblings are searched for one that still depends on it, and
 * a hit is logged and leaves the component in place.
 */
#include "Platform/Engine/Objects/Object.h"

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Internal/ObjectCloner.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Engine {

namespace {

// Subclasses of `need` count as well; destroyed components don't.
bool HasOtherOfClass(const SceneObject& object, const Component& except, const ClassInfo& need) {
    for (const auto& candidate : object.Components()) {
        if (candidate.get() != &except && !candidate->IsDestroyed() && candidate->GetClass().IsSameOrSubclassOf(need)) {
            return true;
        }
    }
    return false;
}

// The live component beside `component` that requires it as its companion, with no other
// component on the object to stand in for it; null when `component` may go.
const Component* RequirerOf(const Component& component) {
    const auto& object = component.GetSceneObjectPtr();
    if (!object || object->IsDestroyed()) return nullptr;
    for (const auto& other : object->Components()) {
        if (other.get() == &component || other->IsDestroyed()) continue;
        // Requirements are declared per class and apply to subclasses too, so the whole base chain
        // is searched.
        for (const ClassInfo* c = &other->GetClass(); c; c = c->base) {
            for (auto required : c->requiredComponents) {
                const ClassInfo& need = *required();
                // If a sibling requires Collider and the object has two, either may go because the
                // other still meets the need; the last one left is held back.
                if (component.GetClass().IsSameOrSubclassOf(need) && !HasOtherOfClass(*object, component, need)) {
                    return other.get();
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

bool IsLiveObject(const Object* object) { return !IsNull(object); }

void Object::Destroy(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    Runtime::Get().DeferDestroy(object);
}

void Object::DestroyNow(const std::shared_ptr<Object>& object) {
    if (IsNull(object)) return;
    // A required companion stays while the component that requires it is there.
    if (const auto* component = dynamic_cast<const Component*>(object.get())) {
        if (const Component* requirer = RequirerOf(*component)) {
            EngineLog::LogError("Cannot destroy " + component->GetClass().simpleName + " on " + component->Name() +
                                ": " + requirer->GetClass().simpleName + " requires it");
            return;
        }
    }
    // A scene object gets here without the companion check, and its Dismantle tears down its
    // components directly, so requirements between them don't block removing the whole object.
    object->Dismantle();
}

std::shared_ptr<SceneObject> Object::Clone(const std::shared_ptr<SceneObject>& original) {
    if (!original) throw NullReferenceException("The object to instantiate is null");
    return ObjectCloner::Clone(*original);
}

}  // namespace Engine
