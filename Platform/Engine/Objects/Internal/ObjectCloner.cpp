/*
 * Copies a scene object in two passes. The first builds the whole tree of objects and components
 * and records which copy stands for which original; the second copies serialized fields, using
 * that record to redirect references. Activation comes last, so the moments it triggers meet a
 * complete copy.
 */
#include "Platform/Engine/Objects/Internal/ObjectCloner.h"

#include <stdexcept>

#include "Platform/Engine/Core/NullReferenceException.h"

#include "Platform/Engine/Objects/SceneObject.h"

namespace Engine {

std::shared_ptr<SceneObject> ObjectCloner::Clone(const SceneObject& original) {
    if (original.IsDestroyed()) throw NullReferenceException("The object to instantiate has been destroyed");
    // Checks the whole tree before anything is created, so a class without a factory throws with
    // no partial copy left behind.
    CheckClonable(original);

    ObjectRemap remap;
    ComponentPairs components;
    auto copy = SceneObject::Create(original.Name());
    // Kept inactive while it is built, so that no moment sees a half-made copy.
    copy->activeSelf_ = false;
    Transform& transform = copy->GetTransform();
    // The root copy takes the world position, not the local one: an original at local (1,0,0)
    // under an unrotated, unscaled parent at (5,0,0) gives a copy at (6,0,0).
    transform.SetPosition(original.GetTransform().Position());
    transform.SetRotation(original.GetTransform().Rotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    CopyNode(original, *copy, remap, components);

    // Runs after the tree is complete, since a field on the root may refer to a child that is
    // visited later and must already be in the map.
    for (const auto& [source, target] : components) {
        for (const FieldInfo* field : source->GetClass().SerializedFields()) field->copy(*target, *source, remap);
    }
    // The flag was forced to false above, so this call is a real change and not an early return.
    // The copy of an inactive original stays inactive.
    if (original.ActiveSelf()) copy->SetActive(true);
    return copy;
}

void ObjectCloner::CheckClonable(const SceneObject& original) {
    for (const auto& component : original.components_) {
        if (!component->GetClass().create) {
            throw std::invalid_argument("Cannot instantiate " + original.Name() + ": " +
                                        component->GetClass().fullName + " cannot be made by the engine");
        }
    }
    for (const auto& child : original.GetTransform().Children()) CheckClonable(*child);
}

void ObjectCloner::CopyNode(const SceneObject& original, SceneObject& copy, ObjectRemap& remap,
                            ComponentPairs& components) {
    remap.emplace(&original, copy.SharedFromThis());
    copy.layer_ = original.layer_;
    for (const auto& source : original.components_) {
        // The factory is known to exist because CheckClonable has already passed over this
        // component.
        auto target = std::static_pointer_cast<Component>(source->GetClass().create());
        target->SetName(copy.Name());
        target->sceneObject_ = copy.SharedFromThis();
        // Added straight to the list, which sends no moments at this point.
        copy.components_.push_back(target);
        if (const auto* behaviour = dynamic_cast<const SwitchableComponent*>(source.get())) {
            // The cast holds because source and target come from the same class. The enabled flag
            // is carried over here, apart from the serialized fields.
            static_cast<SwitchableComponent&>(*target).SetEnabled(behaviour->Enabled());
        }
        remap.emplace(source.get(), target);
        components.emplace_back(source.get(), target.get());
    }
    for (const auto& child : original.GetTransform().Children()) {
        auto childCopy = std::make_shared<SceneObject>(SceneObject::Token{});
        childCopy->SetName(child->Name());
        childCopy->activeSelf_ = child->activeSelf_;
        Transform& transform = childCopy->GetTransform();
        // The parent is set before the components are made, so the inactive root already keeps
        // this child inactive in the hierarchy, even when its own flag is on.
        transform.SetParent(&copy.GetTransform(), false);
        transform.SetLocalPosition(child->GetTransform().LocalPosition());
        transform.SetLocalRotation(child->GetTransform().LocalRotation());
        transform.SetLocalScale(child->GetTransform().LocalScale());
        CopyNode(*child, *childCopy, remap, components);
    }
}

}  // namespace Engine
