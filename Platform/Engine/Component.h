#pragma once

#include <memory>

#include "Platform/Engine/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;

// A part of a scene object. The engine calls its moments; a component overrides those it needs.
class Component : public Object {
    ZELVO_CLASS(Component, Object, "Engine")

public:
    // The scene object this component belongs to; readable after destruction too.
    GameObject& GetGameObject() const { return *gameObject_; }
    const std::shared_ptr<GameObject>& GetGameObjectPtr() const { return gameObject_; }
    Transform& GetTransform() const;
    template <class T>
    std::shared_ptr<T> GetComponent() const;

    // Attached to an object that is active in the hierarchy, and enabled where it can be disabled.
    bool IsActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnValidate() {}
    virtual void OnDrawGizmosSelected() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}

    virtual bool IsEnabledSelf() const { return true; }
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Editor;
    friend class Moments;
    friend class Application;
    friend class PhysicsWorld;
    friend class RoutineScheduler;
    friend class ObjectCloner;

    std::shared_ptr<GameObject> gameObject_;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran last, not OnDisable
    bool started_ = false;
    std::size_t activeIndex_ = static_cast<std::size_t>(-1);  // slot in the runtime's active list
};

// A component that can be switched on and off.
class Behaviour : public Component {
    ZELVO_CLASS(Behaviour, Component, "Engine")

public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    bool IsEnabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

// The base of script components: the behaviour components that game and toolkit code write.
class ScriptComponent : public Behaviour {
    ZELVO_CLASS(ScriptComponent, Behaviour, "Engine")
};

// Editor-only moments. Validation runs only while the application is in the editor and not playing.
class Editor {
public:
    static void Validate(Component& component);
    static void DrawGizmosSelected(Component& component);
};

}  // namespace Engine
