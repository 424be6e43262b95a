#pragma once

#include "Platform/Engine/Core/Math.h"
#include "Platform/Engine/Objects/Component.h"

namespace Engine {

// The navigation package's marker of a box-shaped region, in the object's local space, for the
// building of the navigation mesh.
class NavMeshModifierVolume final : public SwitchableComponent {
    ZELVO_CLASS(NavMeshModifierVolume, SwitchableComponent, "Engine")

public:
    static void DescribeClass(ClassBuilder<NavMeshModifierVolume>& b) {
        b.Field("center", &NavMeshModifierVolume::center_, Access::Private, kSerialized);
        b.Field("size", &NavMeshModifierVolume::size_, Access::Private, kSerialized);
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
