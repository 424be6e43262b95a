#include "Platform/Engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
std::uint64_t nextColliderId = 1;
}  // namespace

Collider::Collider() : id_(nextColliderId++) {}

void Collider::OnEnable() { Runtime::Get().Physics().Register(*this); }

void Collider::OnDisable() { Runtime::Get().Physics().Unregister(*this); }

Vector3 Collider::WorldPoint(Vector3 local) const {
    const Transform& transform = GetTransform();
    return transform.Rotation() * Vector3::Scale(transform.LossyScale(), local) + transform.Position();
}

float Collider::LargestWorldScale() const {
    const Vector3 scale = GetTransform().LossyScale();
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace Engine
