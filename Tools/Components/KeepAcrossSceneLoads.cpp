#include "Tools/Components/KeepAcrossSceneLoads.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Tools::Components {

void KeepAcrossSceneLoads::Awake() { Engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

}  // namespace Tools::Components
