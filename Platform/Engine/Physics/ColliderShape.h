#pragma once

#include "Platform/Engine/Core/Math.h"

namespace Engine {

// A collider's volume in world space, with its axis-aligned bounds, as one physics step sees it.
struct ColliderShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vector3 center{};
    float radius = 0;       // spheres
    Vector3 halfExtents{};  // boxes, along their own axes
    Quaternion rotation{};  // boxes
    Vector3 boundsMin{};
    Vector3 boundsMax{};

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);

    bool BoundsOverlap(const ColliderShape& other) const;
    // Exact test; touching counts as overlapping.
    bool Overlaps(const ColliderShape& other) const;
};

}  // namespace Engine
