/*
 * Ties a collider's enabled state to its place in the physics world and offers the world-space
 * helpers that concrete shapes build on. Ids count up from 1 in order of construction.
 */
#include "Platform/Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Physics.h"

namespace Engine {

namespace {
std::uint64_t nextColliderId = 1;
}  // namespace

Collider::Collider() : id_(nextColliderId++) {}

void Collider::OnEnabled() { Runtime::Get().Physics().Register(*this); }

void Collider::OnDisabled() { Runtime::Get().Physics().Unregister(*this); }

// Applies scale, rotation and position in the same order as Transform::Position does for a child.
Vector3 Collider::WorldPoint(Vector3 local) const {
    const Transform& transform = GetTransform();
    return transform.Rotation() * Vector3::Scale(transform.LossyScale(), local) + transform.Position();
}

// A world scale of (-3, 1, 2) gives 3.
float Collider::LargestWorldScale() const {
    const Vector3 scale = GetTransform().LossyScale();
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace Engine
