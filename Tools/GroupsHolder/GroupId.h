#pragma once

#include <memory>
#include <string>

#include "Tools/Components/RequiredFieldsComponent.h"

namespace Zelvo::Tools::GroupsHolder {

// Puts its scene object in a group of `GroupsHolder` from its creation to its destruction; an
// inactive member stays in its group.
class GroupId : public Components::RequiredFieldsComponent {
    ZELVO_CLASS(GroupId, Components::RequiredFieldsComponent, "Zelvo::Tools::GroupsHolder")

public:
    static void DescribeClass(Engine::ClassBuilder<GroupId>& b) {
        b.Field("groupId", &GroupId::groupId, Engine::Access::Private, Engine::kSerialized);
    }

    const std::string& Id() const { return groupId; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<GroupId> Self();

    std::string groupId;
    bool _registered = false;
};

}  // namespace Zelvo::Tools::GroupsHolder
