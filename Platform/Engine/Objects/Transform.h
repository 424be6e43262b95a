#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Core/Math.h"

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object within its parent, and the hierarchy links.
// Every scene object has exactly one; it lives and dies with the object.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return owner_; }

    Transform* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    // Null detaches to the top level of the object's scene. Parenting under a descendant is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;

    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;

    // Takes the object out of its parent's children, or out of its scene's top-level objects.
    void Unlink();

    SceneObject& owner_;
    Transform* parent_ = nullptr;  // the parent owns this object, so it outlives the link
    std::vector<std::shared_ptr<SceneObject>> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
