#pragma once

#include <memory>

#include "Platform/Engine/Objects/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;

// A part of a scene object. The engine calls its moments; a component overrides those it needs.
class Component : public Object {
    ZELVO_CLASS(Component, Object, "Engine")

public:
    // The scene object this component belongs to; readable after destruction too.
    SceneObject& GetSceneObject() const { return *sceneObject_; }
    const std::shared_ptr<SceneObject>& GetSceneObjectPtr() const { return sceneObject_; }
    Transform& GetTransform() const;
    template <class T>
    std::shared_ptr<T> GetComponent() const;

    // Attached to an object that is active in the hierarchy, and enabled where it can be disabled.
    bool IsActiveAndEnabled() const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnDestroyed() {}
    virtual void OnEditorValidate() {}
    virtual void OnDrawEditorView() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}

    virtual bool IsEnabledSelf() const { return true; }
    void Dismantle() override;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Editor;
    friend class Moments;
    friend class Application;
    friend class PhysicsWorld;
    friend class RoutineScheduler;
    friend class ObjectCloner;

    std::shared_ptr<SceneObject> sceneObject_;
    bool created_ = false;
    bool enabledState_ = false;  // OnEnabled ran last, not OnDisabled
    bool started_ = false;
    // Slots in the runtime's lists of active components: every one, with a frame moment, with a
    // physics-step moment.
    std::size_t activeSlots_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                   static_cast<std::size_t>(-1)};
};

// A component that can be switched on and off.
class SwitchableComponent : public Component {
    ZELVO_CLASS(SwitchableComponent, Component, "Engine")

public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    bool IsEnabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

// The base of script components: the switchable components that game and toolkit code write.
class ScriptComponent : public SwitchableComponent {
    ZELVO_CLASS(ScriptComponent, SwitchableComponent, "Engine")
};

// Editor-only moments. Validation runs only while the application is in the editor and not playing.
class Editor {
public:
    static void Validate(Component& component);
    static void DrawEditorView(Component& component);
};

}  // namespace Engine
