#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine {

// The navigation package's marker of a box-shaped region, in the object's local space, for the
// building of the navigation mesh.
class NavMeshModifierVolume final : public Behaviour {
    ZELVO_CLASS(NavMeshModifierVolume, Behaviour, "Engine")

public:
    static void DescribeClass(ClassBuilder<NavMeshModifierVolume>& b) {
        b.Field("center", &NavMeshModifierVolume::center_, Access::Private, kSerializeField);
        b.Field("size", &NavMeshModifierVolume::size_, Access::Private, kSerializeField);
    }

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

private:
    Vector3 center_{0, 1, 0};
    Vector3 size_{4, 4, 4};
};

}  // namespace Engine
