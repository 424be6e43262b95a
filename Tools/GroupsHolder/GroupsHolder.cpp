/*
 * Keeps one process-wide map from a group id to a shared list of members. Registration makes a
 * group's list on demand and appends to it, removal drops the map entry together with the last
 * member, and lookup hands out the same list read-only.
 */
#include "Tools/GroupsHolder/GroupsHolder.h"

#include <algorithm>
#include <unordered_map>

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Tools/GroupsHolder/GroupId.h"

namespace Zelvo::Tools::GroupsHolder {

namespace {

// Lists are shared so that one handed out stays valid after its group empties.
using GroupMap = std::unordered_map<std::string, std::shared_ptr<GroupsHolder::GroupList>>;

GroupMap& GroupIdsById() {
    static auto* groups = new GroupMap();  // lives for the process
    return *groups;
}

const std::shared_ptr<GroupId>& Checked(const std::shared_ptr<GroupId>& groupId) {
    if (!groupId) throw Engine::NullReferenceException("GroupsHolder needs a GroupId component");
    return groupId;
}

}  // namespace

void GroupsHolder::RegisterGroup(const std::shared_ptr<GroupId>& groupId) {
    // Checked throws on null before the map is touched. For a new id, operator[] inserts a null
    // pointer, which the next line replaces with an empty list.
    auto& list = GroupIdsById()[Checked(groupId)->Id()];
    if (!list) list = std::make_shared<GroupList>();
    list->push_back(groupId);
}

void GroupsHolder::UnregisterGroup(const std::shared_ptr<GroupId>& groupId) {
    GroupMap& groups = GroupIdsById();
    const auto found = groups.find(Checked(groupId)->Id());
    if (found == groups.end()) return;
    GroupList& list = *found->second;
    // Compares pointers, not ids: with a component listed twice, [a, b, a] becomes [b, a].
    const auto member = std::find(list.begin(), list.end(), groupId);
    if (member != list.end()) list.erase(member);
    if (list.empty()) groups.erase(found);
}

std::shared_ptr<const GroupsHolder::GroupList> GroupsHolder::GetGroupIds(const std::string& id) {
    const GroupMap& groups = GroupIdsById();
    // Uses find, not operator[], so asking for an unknown id adds no entry.
    const auto found = groups.find(id);
    return found == groups.end() ? nullptr : found->second;
}

}  // namespace Zelvo::Tools::GroupsHolder
