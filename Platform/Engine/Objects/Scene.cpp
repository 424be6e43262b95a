/*
 * Keeps two process-wide scenes, an active one that loading replaces and a persistent one that
 * stays, and moves top-level objects between them. Root lists share ownership of their objects, so
 * taking an object off a list can release it.
 */
#include "Platform/Engine/Objects/Scene.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Objects/SceneObject.h"

namespace Engine {

void Scene::AddRoot(std::shared_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

void Scene::RemoveRoot(const SceneObject& object) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [&](const auto& root) { return root.get() == &object; }),
                 roots_.end());
}

namespace {
struct LoadedScenes {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("");
};
LoadedScenes& Loaded() {
    static auto* scenes = new LoadedScenes();  // lives as long as the process, like the engine
    return *scenes;
}
}  // namespace

Scene& Scenes::ActiveScene() { return *Loaded().active; }

Scene& Scenes::PersistentScene() { return *Loaded().persistent; }

void Scenes::LoadScene(std::string path) {
    // The new scene is active before teardown starts, so objects created meanwhile land in it;
    // `previous` keeps the old scene valid for objects that still point at it.
    auto previous = std::exchange(Loaded().active, std::make_unique<Scene>(std::move(path)));
    // Each destroyed root takes itself off roots_, so the loop needs a copy.
    const auto roots = previous->roots_;
    for (const auto& root : roots) Object::DestroyNow(root);
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    SceneObject& root = object.GetTransform().Root().GetSceneObject();
    Scene& persistent = PersistentScene();
    if (root.IsDestroyed() || root.scene_ == &persistent) return;
    // Keeps the root alive between leaving one list and joining the other.
    auto keep = root.SharedFromThis();
    if (root.scene_) root.scene_->RemoveRoot(root);
    persistent.AddRoot(keep);
    root.MoveToScene(&persistent);
}

}  // namespace Engine
