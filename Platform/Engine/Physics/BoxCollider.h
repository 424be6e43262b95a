#pragma once

#include "Platform/Engine/Physics/Collider.h"

namespace Engine {

// A box given by its centre and size in the object's local space; it turns and scales with the object.
class BoxCollider final : public Collider {
    ZELVO_CLASS(BoxCollider, Collider, "Engine")

public:
    static void DescribeClass(ClassBuilder<BoxCollider>& b) {
        b.Field("center", &BoxCollider::center_, Access::Private, kSerialized);
        b.Field("size", &BoxCollider::size_, Access::Private, kSerialized);
    }

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
