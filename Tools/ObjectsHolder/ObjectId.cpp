/*
 * Ties registration to the lifecycle hooks as `whenActive` directs, and renews it when the id
 * changes. Register and Unregister share the `_registered` flag, so a repeated hook has no further
 * effect.
 */
#include "Tools/ObjectsHolder/ObjectId.h"

#include "Tools/Log/Log.h"
#include "Tools/ObjectsHolder/ObjectsHolder.h"

namespace Zelvo::Tools::ObjectsHolder {

void ObjectId::SetId(std::string id) {
    if (id.empty()) {
        Log::Log::Error(this, "New objectId must be not null");
        return;
    }
    // Must run before the id changes, because the holder finds the entry to remove by the
    // component's current id.
    Unregister();
    objectId = std::move(id);
    Register();
}

void ObjectId::OnCreated() {
    if (!whenActive) Register();
}

// Needs no `whenActive` test: a component registered at creation is stopped by the flag.
void ObjectId::OnEnabled() { Register(); }

void ObjectId::OnDisabled() {
    if (whenActive) Unregister();
}

void ObjectId::OnDestroyed() { Unregister(); }

void ObjectId::Register() {
    if (_registered || objectId.empty()) return;
    // Counted as registered even when another component holds the id.
    _registered = true;
    ObjectsHolder::RegisterObject(Self());
}

void ObjectId::Unregister() {
    if (!_registered) return;
    _registered = false;
    if (!objectId.empty()) ObjectsHolder::UnregisterObject(Self());
}

std::shared_ptr<ObjectId> ObjectId::Self() { return std::static_pointer_cast<ObjectId>(shared_from_this()); }

}  // namespace Zelvo::Tools::ObjectsHolder
