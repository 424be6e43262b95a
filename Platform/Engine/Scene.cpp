/*
 * Keeps an active scene, replaced on each load, and a persistent one that loading leaves alone.
 */
#include "Platform/Engine/Scene.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"

namespace Engine {

void Scene::AddRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

void Scene::RemoveRoot(const GameObject& object) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [&](const auto& root) { return root.get() == &object; }),
                 roots_.end());
}

namespace {
struct LoadedScenes {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("");
};
LoadedScenes& Scenes() {
    static auto* scenes = new LoadedScenes();  // lives as long as the process, like the engine
    return *scenes;
}
}  // namespace

Scene& SceneManager::ActiveScene() { return *Scenes().active; }

Scene& SceneManager::PersistentScene() { return *Scenes().persistent; }

void SceneManager::LoadScene(std::string path) {
    // The new scene is active before the old objects are destroyed, so code run by their teardown
    // sees the new one.
    auto previous = std::exchange(Scenes().active, std::make_unique<Scene>(std::move(path)));
    // Iterates over a copy, so that changes to the old scene's root list during destruction do not
    // disturb the loop.
    const auto roots = previous->roots_;
    for (const auto& root : roots) Object::DestroyImmediate(root);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    Scene& persistent = PersistentScene();
    if (root.IsDestroyed() || root.scene_ == &persistent) return;
    // Holds the root while it belongs to neither scene, since RemoveRoot may drop the last other
    // reference. The whole hierarchy moves, not just the given object.
    auto keep = root.SharedFromThis();
    if (root.scene_) root.scene_->RemoveRoot(root);
    persistent.AddRoot(keep);
    root.MoveToScene(&persistent);
}

}  // namespace Engine
