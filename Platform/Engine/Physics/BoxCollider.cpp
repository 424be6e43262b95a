/*
 * Turns the box's local centre and size into the world-space shape used by the physics step.
 */
#include "Platform/Engine/Physics/BoxCollider.h"

#include <cmath>

#include "Platform/Engine/Objects/Transform.h"

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Vector3 size = Vector3::Scale(size_, GetTransform().LossyScale());
    // Mirrored scales would give negative halves, which the clamp in the sphere test can't take.
    const Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    return ColliderShape::Box(WorldPoint(center_), half, GetTransform().Rotation());
}

}  // namespace Engine
