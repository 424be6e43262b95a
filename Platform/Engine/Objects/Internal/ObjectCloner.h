#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

class Component;
class SceneObject;

// Makes copies of scene objects with their children and components (`Object::Clone`).
//
// Each component of the copy is made through its class's factory and receives the original's
// serialized fields; references to objects inside the copied hierarchy are pointed at their copies,
// references to anything else are kept. Other fields keep the values a new component starts with.
// The copy is fully built before any of its components gets its creation and enable moments, and
// gets them only when it is active.
class ObjectCloner {
public:
    static std::shared_ptr<SceneObject> Clone(const SceneObject& original);

private:
    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    static void CheckClonable(const SceneObject& original);
    static void CopyNode(const SceneObject& original, SceneObject& copy, ObjectRemap& remap,
                         ComponentPairs& components);
};

}  // namespace Engine
