#pragma once

#include <string>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Testing {

// Top-level objects of that name, in the loaded scene and among those kept across scene loads.
inline int CountRootObjectsNamed(const std::string& name) {
    int count = 0;
    for (Engine::Scene* scene : {&Engine::Scenes::ActiveScene(), &Engine::Scenes::PersistentScene()}) {
        for (const auto& root : scene->RootObjects()) count += root->Name() == name ? 1 : 0;
    }
    return count;
}

}  // namespace Testing
