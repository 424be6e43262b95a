#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: a path and its top-level objects, which it owns.
class Scene {
public:
    explicit Scene(std::string path) : path_(std::move(path)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Path() const { return path_; }
    const std::vector<std::shared_ptr<SceneObject>>& RootObjects() const { return roots_; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Scenes;

    void AddRoot(std::shared_ptr<SceneObject> object);
    void RemoveRoot(const SceneObject& object);

    std::string path_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

class Scenes {
public:
    // The scene that new objects go to. At start-up an untitled scene with an empty path.
    static Scene& ActiveScene();
    // Destroys every object of the active scene and makes a new scene with this path active.
    // Objects marked to survive scene loads are kept.
    static void LoadScene(std::string path);
    // Marks the object's top-level ancestor to survive scene loads.
    static void KeepAcrossLoads(SceneObject& object);
    // Where surviving objects live; its path is empty.
    static Scene& PersistentScene();
};

}  // namespace Engine
