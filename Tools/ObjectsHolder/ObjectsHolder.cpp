/*
 * Links each text id to one component and to the callbacks interested in it, in two separate maps.
 * Subscribing and registering may come in either order: registration calls the callbacks already
 * present, and subscription calls back at once when a component is stored. Removing a component
 * leaves its id's callbacks in place for the next registration.
 */
#include "Tools/ObjectsHolder/ObjectsHolder.h"

#include <unordered_map>

#include "Platform/Engine/Core/CallbackRegistry.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Tools/ObjectsHolder/ObjectId.h"

namespace Zelvo::Tools::ObjectsHolder {

namespace {

using Subscribers = Engine::CallbackRegistry<void(const std::shared_ptr<ObjectId>&)>;

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<ObjectId>> objectsById;
    // An id has an entry only while its set holds a callback.
    std::unordered_map<std::string, Subscribers> subscriberCallbacksById;
};

Registry& State() {
    static auto* registry = new Registry();  // lives for the process
    return *registry;
}

const std::shared_ptr<ObjectId>& Checked(const std::shared_ptr<ObjectId>& objectId) {
    if (!objectId) throw Engine::NullReferenceException("ObjectsHolder needs an ObjectId component");
    return objectId;
}

}  // namespace

void ObjectsHolder::RegisterObject(const std::shared_ptr<ObjectId>& objectId) {
    Registry& registry = State();
    const std::string& id = Checked(objectId)->Id();
    // A taken id makes emplace return false and keep the first component; the second is not stored
    // and no callback runs.
    if (!registry.objectsById.emplace(id, objectId).second) return;
    const auto subscribers = registry.subscriberCallbacksById.find(id);
    if (subscribers == registry.subscriberCallbacksById.end()) return;
    // A snapshot: the set may change, or its entry go, while the callbacks run.
    subscribers->second.CallSnapshot(objectId);
}

void ObjectsHolder::UnregisterObject(const std::shared_ptr<ObjectId>& objectId) {
    State().objectsById.erase(Checked(objectId)->Id());
}

void ObjectsHolder::SubscribeForObject(const std::string& id, const ObjectCallback& callback) {
    if (!callback) return;
    Registry& registry = State();
    // Added before the immediate call below, so a callback can already unsubscribe itself from
    // inside that call.
    registry.subscriberCallbacksById[id].Add(callback);
    const auto registered = registry.objectsById.find(id);
    if (registered == registry.objectsById.end()) return;
    // A copy, because the callback may unregister the component, which would invalidate the
    // iterator and drop the map's reference.
    const std::shared_ptr<ObjectId> objectId = registered->second;
    callback(objectId);
}

void ObjectsHolder::UnsubscribeForObject(const std::string& id, const ObjectCallback& callback) {
    auto& subscribers = State().subscriberCallbacksById;
    const auto found = subscribers.find(id);
    if (found == subscribers.end()) return;
    found->second.Remove(callback);
    // Erasing the emptied set keeps the rule stated at Registry.
    if (found->second.Empty()) subscribers.erase(found);
}

}  // namespace Zelvo::Tools::ObjectsHolder
