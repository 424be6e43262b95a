#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/ClassInfo.h"

namespace Engine {

class Component;
class GameObject;

// Makes copies of scene objects with their children and components (`Object::Instantiate`).
//
// Each component of the copy is made through its class's factory and receives the original's
// serialized fields; references to objects inside the copied hierarchy are pointed at their copies,
// references to anything else are kept. Other fields keep the values a new component starts with.
// The copy is fully built before any of its components gets its creation and enable moments, and
// gets them only when it is active.
class ObjectCloner {
public:
    static std::shared_ptr<GameObject> Clone(const GameObject& original);

private:
    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    static void CheckClonable(const GameObject& original);
    static void CopyNode(const GameObject& original, GameObject& copy, ObjectRemap& remap, ComponentPairs& components);
};

}  // namespace Engine
