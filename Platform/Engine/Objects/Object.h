#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Reflection/ClassInfo.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Engine {

class SceneObject;

// Every engine object (scene object, component, data asset) has a name and can be destroyed. A
// destroyed object stays readable by whoever still holds it; the engine's object test treats it
// like no object at all.
class Object : public Inspectable, public std::enable_shared_from_this<Object> {
    ZELVO_ROOT_CLASS(Object, "Engine")

public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsDestroyed() const { return destroyed_; }

    // Destroys the object at the end of the current frame.
    static void Destroy(const std::shared_ptr<Object>& object);
    static void DestroyNow(const std::shared_ptr<Object>& object);
    // A copy of the object with its children and components, at the top level of the active scene.
    // Throws NullReferenceException for a missing or destroyed original.
    static std::shared_ptr<SceneObject> Clone(const std::shared_ptr<SceneObject>& original);

protected:
    // Tears the object down; runs once. Subclasses extend it and call the base last.
    virtual void Dismantle() { destroyed_ = true; }
    friend class Runtime;

private:
    std::string name_;
    bool destroyed_ = false;
};

// The engine's object test: no object, or a destroyed one.
inline bool IsNull(const Object* object) { return object == nullptr || object->IsDestroyed(); }
template <class T>
bool IsNull(const std::shared_ptr<T>& object) {
    return IsNull(static_cast<const Object*>(object.get()));
}
template <class T>
bool IsAlive(const std::shared_ptr<T>& object) {
    return !IsNull(object);
}

// The base of script-defined data assets (configuration assets among them).
class DataAsset : public Object {
    ZELVO_CLASS(DataAsset, Object, "Engine")
};

}  // namespace Engine
