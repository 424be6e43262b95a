#pragma once

#include <memory>

#include "Platform/Engine/Navigation/NavMeshModifierVolume.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Physics/BoxCollider.h"

// Keeps the box that collides and the box that modifies the navigation mesh the same, on request.
class NavMeshVolumeCollider : public Engine::ScriptComponent {
    ZELVO_CLASS(NavMeshVolumeCollider, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<NavMeshVolumeCollider>& b) {
        b.Require<Engine::BoxCollider, Engine::NavMeshModifierVolume>();
        b.Field("_boxCollider", &NavMeshVolumeCollider::_boxCollider, Engine::Access::Private, Engine::kSerialized);
        b.Field("_navMeshVolume", &NavMeshVolumeCollider::_navMeshVolume, Engine::Access::Private, Engine::kSerialized);
    }

    // Copies the collider's centre and size onto the volume. Throws Engine::NullReferenceException,
    // changing nothing, while either reference is empty.
    void AlignVolumeToCollider();
    // Copies the volume's centre and size onto the collider; fails the same way.
    void AlignColliderToVolume();

protected:
    void OnEditorValidate() override;

private:
    std::shared_ptr<Engine::BoxCollider> _boxCollider;
    std::shared_ptr<Engine::NavMeshModifierVolume> _navMeshVolume;
};
