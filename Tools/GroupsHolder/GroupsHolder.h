#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Reflection/Fields.h"

namespace Zelvo::Tools::GroupsHolder {

class GroupId;

// Groups of scene objects under a text id set in the scene. Lives for the process; scene loads do
// not clear it.
class GroupsHolder {
    ZELVO_STATIC_CLASS(GroupsHolder, "Zelvo::Tools::GroupsHolder")

public:
    using GroupList = std::vector<std::shared_ptr<GroupId>>;

    GroupsHolder() = delete;

    // Appends the component to the group of its id; a component added twice is listed twice.
    static void RegisterGroup(const std::shared_ptr<GroupId>& groupId);
    // Takes out the first occurrence of the component.
    static void UnregisterGroup(const std::shared_ptr<GroupId>& groupId);
    // The group's own list, not a copy: later changes of the group show in it until its last
    // member leaves; members that join after that go to a new list. Null when the group is empty.
    static std::shared_ptr<const GroupList> GetGroupIds(const std::string& id);
};

}  // namespace Zelvo::Tools::GroupsHolder
