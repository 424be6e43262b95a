/*
 * Finds the two box components in the editor and copies centre and size from one to the other when
 * asked. The lookup fills the references that both copy methods depend on.
 */
#include "Scripts/Utility/NavMeshVolumeCollider.h"

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Objects/SceneObject.h"

void NavMeshVolumeCollider::OnEditorValidate() {
    _boxCollider = GetComponent<Engine::BoxCollider>();
    _navMeshVolume = GetComponent<Engine::NavMeshModifierVolume>();
}

void NavMeshVolumeCollider::AlignVolumeToCollider() {
    // Both references are resolved before the first setter runs, so an empty one throws while the
    // volume is still unchanged.
    const Engine::BoxCollider& collider = Engine::Deref(_boxCollider);
    Engine::NavMeshModifierVolume& volume = Engine::Deref(_navMeshVolume);
    volume.SetCenter(collider.Center());
    volume.SetSize(collider.Size());
}

void NavMeshVolumeCollider::AlignColliderToVolume() {
    Engine::BoxCollider& collider = Engine::Deref(_boxCollider);
    const Engine::NavMeshModifierVolume& volume = Engine::Deref(_navMeshVolume);
    collider.SetCenter(volume.Center());
    collider.SetSize(volume.Size());
}
