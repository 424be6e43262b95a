/*
 * Builds world-space spheres and boxes with their enclosing bounds and tests pairs of them for
 * overlap. The bounds give a cheap first answer; the exact test then picks a routine by the two
 * kinds. Comparisons are inclusive throughout, so shapes that just touch overlap in both stages.
 * Half extents are expected to be zero or more.
 */
#include "Platform/Engine/Physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

using Axes = std::array<Vector3, 3>;

float Dot(Vector3 a, Vector3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

float Coordinate(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Axes AxesOf(Quaternion rotation) {
    return {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
}

bool SphereSphere(const ColliderShape& a, const ColliderShape& b) {
    const float reach = a.radius + b.radius;
    // Comparing squares avoids a square root.
    return (a.center - b.center).SqrMagnitude() <= reach * reach;
}

bool SphereBox(const ColliderShape& sphere, const ColliderShape& box) {
    // In the box's own frame the box is axis-aligned, so clamping the sphere's centre to the half
    // extents yields the nearest point of the box. With halves of 1, a centre at (3, 0, 0) clamps
    // to (1, 0, 0), and a radius of 2 just touches. A centre inside clamps to itself, giving
    // distance 0.
    const Vector3 local = box.rotation.Inverse() * (sphere.center - box.center);
    const Vector3 closest{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                          std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y),
                          std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z)};
    return (local - closest).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating-axis test of two oriented boxes: the three face axes of each and their nine cross
// products.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
    constexpr float kParallelSlack = 1e-6f;  // keeps near-parallel edge axes from separating falsely
    const Axes axesA = AxesOf(a.rotation);
    const Axes axesB = AxesOf(b.rotation);
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r holds b's axes expressed in a's frame, so the tests below need no further
            // world-space projections.
            r[i][j] = Dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
        }
    }
    const Vector3 offset = b.center - a.center;
    const float t[3] = {Dot(offset, axesA[0]), Dot(offset, axesA[1]), Dot(offset, axesA[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    // Face axes of a: the boxes are apart if the distance along the axis exceeds a's half extent
    // plus b's projected reach. Two aligned boxes with halves of 1 and centres 2 apart are not
    // separated, since 2 is not above 1 + 1.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    // Face axes of b, with the offset projected onto each through r.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(distance) > ra + eb[j]) return false;
    }
    // Cross products of edge i of a and edge j of b. A box has no reach along a product with its
    // own edge, so just its other two axes, i1 and i2 or j1 and j2, add to the radius. The axis
    // isn't normalised; both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            // For parallel edges the cross product vanishes and both sides come close to 0; the
            // slack in absR keeps rounding noise from passing as a gap.
            if (std::fabs(distance) > ra + rb) return false;
        }
    }
    // No candidate axis separates the boxes, which for two convex boxes proves that they overlap.
    return true;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    const Vector3 reach{radius, radius, radius};
    shape.boundsMin = center - reach;
    shape.boundsMax = center + reach;
    return shape;
}

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfExtents = halfExtents;
    shape.rotation = rotation;
    const Axes axes = AxesOf(rotation);
    float reach[3];
    for (int k = 0; k < 3; ++k) {
        // The world reach along k sums each box axis's share. Halves of (2, 1, 1) turned 90
        // degrees about z reach (1, 2, 1).
        reach[k] = std::fabs(Coordinate(axes[0], k)) * halfExtents.x +
                   std::fabs(Coordinate(axes[1], k)) * halfExtents.y +
                   std::fabs(Coordinate(axes[2], k)) * halfExtents.z;
    }
    shape.boundsMin = center - Vector3{reach[0], reach[1], reach[2]};
    shape.boundsMax = center + Vector3{reach[0], reach[1], reach[2]};
    return shape;
}

bool ColliderShape::BoundsOverlap(const ColliderShape& other) const {
    return boundsMin.x <= other.boundsMax.x && other.boundsMin.x <= boundsMax.x && boundsMin.y <= other.boundsMax.y &&
           other.boundsMin.y <= boundsMax.y && boundsMin.z <= other.boundsMax.z && other.boundsMin.z <= boundsMax.z;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) return SphereSphere(*this, other);
    if (kind == Kind::Sphere) return SphereBox(*this, other);
    // SphereBox takes the sphere first, so the arguments are swapped here.
    if (other.kind == Kind::Sphere) return SphereBox(other, *this);
    return BoxBox(*this, other);
}

}  // namespace Engine
