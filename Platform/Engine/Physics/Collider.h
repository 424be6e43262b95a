#pragma once

#include <cstddef>
#include <cstdint>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Physics/ColliderShape.h"

namespace Engine {

// The base of colliders. While enabled on an active object it takes part in the physics step,
// which reports trigger overlaps to the components of the objects involved.
class Collider : public SwitchableComponent {
    ZELVO_CLASS(Collider, SwitchableComponent, "Engine")

public:
    static void DescribeClass(ClassBuilder<Collider>& b) {
        b.Field("isTrigger", &Collider::isTrigger_, Access::Private, kSerialized);
    }

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // Where the collider is now, in world space.
    virtual ColliderShape WorldShape() const = 0;

protected:
    Collider();
    void OnEnabled() override;
    void OnDisabled() override;

    // A point of the object's local space in world space.
    Vector3 WorldPoint(Vector3 local) const;
    // The largest component of the object's world scale, in magnitude.
    float LargestWorldScale() const;

private:
    friend class PhysicsWorld;
    static constexpr std::size_t kNotInWorld = static_cast<std::size_t>(-1);

    bool isTrigger_ = false;
    std::uint64_t id_;                     // orders the reports of one step
    std::size_t worldSlot_ = kNotInWorld;  // position in the physics world's list
};

}  // namespace Engine
