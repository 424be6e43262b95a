/*
 * Gives the collider's sphere in world space, treating a negative radius as positive.
 */
#include "Platform/Engine/Physics/SphereCollider.h"

#include <cmath>

namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    return ColliderShape::Sphere(WorldPoint(center_), std::fabs(radius_) * LargestWorldScale());
}

}  // namespace Engine
