#pragma once

#include <memory>
#include <string>

#include "Tools/Components/RequiredFieldsComponent.h"

namespace Zelvo::Tools::ObjectsHolder {

// Registers its scene object in `ObjectsHolder` under a text id: while enabled (`whenActive`), or
// from its creation to its destruction.
class ObjectId : public Components::RequiredFieldsComponent {
    ZELVO_CLASS(ObjectId, Components::RequiredFieldsComponent, "Zelvo::Tools::ObjectsHolder")

public:
    static void DescribeClass(Engine::ClassBuilder<ObjectId>& b) {
        b.Field("objectId", &ObjectId::objectId, Engine::Access::Private, Engine::kSerialized);
        b.Field("whenActive", &ObjectId::whenActive, Engine::Access::Private, Engine::kSerialized)
            .Tooltip(
                "When this object will be registered in ObjectsHolder. Only when becomes active or just "
                "after creation.");
    }

    const std::string& Id() const { return objectId; }
    // Registers again under the new id at once, whatever the object's state. An empty id is
    // refused with an error line.
    void SetId(std::string id);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Register();
    void Unregister();
    std::shared_ptr<ObjectId> Self();

    std::string objectId;
    bool whenActive = true;
    bool _registered = false;
};

}  // namespace Zelvo::Tools::ObjectsHolder
