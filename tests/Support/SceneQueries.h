#pragma once

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Testing {

// Top-level objects of that name, in the loaded scene and among those kept across scene loads.
inline int CountRootObjectsNamed(const std::string& name) {
    int count = 0;
    for (Engine::Scene* scene : {&Engine::SceneManager::ActiveScene(), &Engine::SceneManager::PersistentScene()}) {
        for (const auto& root : scene->RootObjects()) count += root->Name() == name ? 1 : 0;
    }
    return count;
}

}  // namespace Testing
