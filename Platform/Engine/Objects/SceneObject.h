#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Transform.h"

namespace Engine {

class Scene;

// A scene object: a named node of the hierarchy that carries components.
class SceneObject final : public Object {
    ZELVO_CLASS(SceneObject, Object, "Engine")
    struct Token {};

public:
    explicit SceneObject(Token) : transform_(*this) {}

    // A new active object at the top level of the active scene.
    static std::shared_ptr<SceneObject> Create(std::string name = "SceneObject");

    // Adds a component of the class together with the companions it requires. Its creation moment
    // runs inside this call when the object is active.
    template <class T>
    std::shared_ptr<T> AddComponent() {
        RequireOwnClass<T>();
        return std::static_pointer_cast<T>(AddComponent(T::StaticClass()));
    }
    std::shared_ptr<Component> AddComponent(const ClassInfo& componentClass);

    // The first component of the type, or null.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        RequireOwnClassIfDescribed<T>();
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        RequireOwnClassIfDescribed<T>();
        std::vector<std::shared_ptr<T>> found;
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(typed));
        }
        return found;
    }
    std::shared_ptr<Component> GetComponent(const ClassInfo& componentClass) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // The scene that holds the object; null once destroyed.
    Scene* GetScene() const { return scene_; }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    std::shared_ptr<SceneObject> SharedFromThis() { return std::static_pointer_cast<SceneObject>(shared_from_this()); }

protected:
    void Dismantle() override;

private:
    friend class Transform;
    friend class Scenes;
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class ObjectCloner;

    // Brings the moments of every component in this subtree in line with the active state.
    void RefreshActivation();
    void AttachComponent(const std::shared_ptr<Component>& component);
    void MoveToScene(Scene* scene);

    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    int layer_ = 0;
};

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}

}  // namespace Engine
