#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Zelvo::Tools::ObjectsHolder {

class ObjectId;

// Reaches scene objects through a text id set in the scene: one object per id. Code learns of an
// object only by subscribing to its id. Lives for the process; scene loads do not clear it.
class ObjectsHolder {
    ZELVO_STATIC_CLASS(ObjectsHolder, "Zelvo::Tools::ObjectsHolder")

public:
    using ObjectCallback = Engine::Delegate<void(const std::shared_ptr<ObjectId>&)>;

    ObjectsHolder() = delete;

    // Stores the component under its id, unless another holds the id already, and calls the id's
    // subscribers with it.
    static void RegisterObject(const std::shared_ptr<ObjectId>& objectId);
    // Removes whatever component is stored under this component's id. Subscribers are not told.
    static void UnregisterObject(const std::shared_ptr<ObjectId>& objectId);
    // The same callback counts once per id. Called at once when an object holds the id already,
    // then at every later registration under it. A null callback is ignored.
    static void SubscribeForObject(const std::string& id, const ObjectCallback& callback);
    static void UnsubscribeForObject(const std::string& id, const ObjectCallback& callback);
};

}  // namespace Zelvo::Tools::ObjectsHolder
