#include "Tools/Components/KeepAcrossSceneLoads.h"

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Tools::Components {

// Registers the scene object as soon as the component is created, before a later scene load could
// remove it.
void KeepAcrossSceneLoads::OnCreated() { Engine::Scenes::KeepAcrossLoads(GetSceneObject()); }

}  // namespace Tools::Components
