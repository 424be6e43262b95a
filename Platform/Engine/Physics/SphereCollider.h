#pragma once

#include "Platform/Engine/Physics/Collider.h"

namespace Engine {

// A sphere around a centre in the object's local space. Its world radius grows with the largest
// component of the object's world scale.
class SphereCollider final : public Collider {
    ZELVO_CLASS(SphereCollider, Collider, "Engine")

public:
    static void DescribeClass(ClassBuilder<SphereCollider>& b) {
        b.Field("center", &SphereCollider::center_, Access::Private, kSerialized);
        b.Field("radius", &SphereCollider::radius_, Access::Private, kSerialized);
    }

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace Engine
