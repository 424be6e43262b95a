/*
 * Enters the component in its group on creation and takes it out on destruction; `_registered`
 * lets the removal run only after a registration, so a component created with an empty id is
 * skipped both times.
 */
#include "Tools/GroupsHolder/GroupId.h"

#include "Tools/GroupsHolder/GroupsHolder.h"

namespace Zelvo::Tools::GroupsHolder {

void GroupId::OnCreated() {
    if (groupId.empty()) return;
    _registered = true;
    GroupsHolder::RegisterGroup(Self());
}

void GroupId::OnDestroyed() {
    if (!_registered) return;
    _registered = false;
    if (!groupId.empty()) GroupsHolder::UnregisterGroup(Self());
}

std::shared_ptr<GroupId> GroupId::Self() { return std::static_pointer_cast<GroupId>(shared_from_this()); }

}  // namespace Zelvo::Tools::GroupsHolder
