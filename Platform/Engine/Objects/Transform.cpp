/*
 * Converts between local and world values by recursion through the parents, and maintains the
 * hierarchy links. Only local values are stored, so moving a parent moves its descendants without
 * any update. Re-parenting captures the world pose, switches the owning list and scene, restores
 * the pose if asked and refreshes activation last.
 */
#include "Platform/Engine/Objects/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Engine {

namespace {
// A parent scaled to zero on an axis can't be inverted there; 0 keeps infinities and NaN out of
// the local values.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }
}  // namespace

Transform& Transform::Root() {
    Transform* current = this;
    while (current->parent_) current = current->parent_;
    return *current;
}

// A transform counts as a child of itself, which lets SetParent refuse self-parenting with the
// same test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->parent_) {
        if (current == &ancestor) return true;
    }
    return false;
}

Vector3 Transform::Position() const {
    if (!parent_) return localPosition_;
    // Scale, then rotate, then translate. With an unrotated parent at x = 10 and scale 2, local x
    // = 3 gives 3 * 2 + 10 = 16.
    return parent_->Rotation() * Vector3::Scale(parent_->LossyScale(), localPosition_) + parent_->Position();
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Undoes Position in reverse order: for that same parent, world x = 16 gives 16 - 10 = 6, then
    // 6 / 2 = 3.
    const Vector3 relative = parent_->Rotation().Inverse() * (world - parent_->Position());
    const Vector3 scale = parent_->LossyScale();
    localPosition_ = {SafeDivide(relative.x, scale.x), SafeDivide(relative.y, scale.y),
                      SafeDivide(relative.z, scale.z)};
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    // Scales multiply per axis and ignore rotation, so the result is approximate under rotated,
    // unevenly scaled parents.
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::Unlink() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [this](const auto& sibling) { return sibling.get() == &owner_; }),
                       siblings.end());
        parent_ = nullptr;
    } else if (owner_.scene_) {
        owner_.scene_->RemoveRoot(owner_);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("Cannot parent an object under itself");
    if (owner_.IsDestroyed() || (parent && parent->owner_.IsDestroyed())) return;

    // The world values depend on the old parent chain, so they are read before the link changes.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // The list that Unlink edits may be the object's last owner.
    auto self = owner_.SharedFromThis();

    Unlink();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(self);
        // Descendants must follow into the new parent's scene, or their scene pointers would stay
        // on the old one.
        if (parent_->owner_.scene_ != owner_.scene_) owner_.MoveToScene(parent_->owner_.scene_);
    } else if (owner_.scene_) {
        owner_.scene_->AddRoot(self);
    }

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3{1, 1, 1};
        localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                       SafeDivide(scale.z, parentScale.z)};
    }
    // Runs last so that handlers see the final parent, scene and pose.
    owner_.RefreshActivation();
}

}  // namespace Engine
