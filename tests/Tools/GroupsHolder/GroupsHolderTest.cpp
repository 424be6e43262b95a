/*
 * Checks a static registry that maps a group id to a shared list of the components carrying it. A
 * component registers itself when its scene object is first activated and leaves when that object
 * is destroyed; switching the object off in between changes nothing. Callers get a shared pointer
 * to the list itself, so a list fetched once follows later changes until its group runs empty. A
 * group without members has no list: the lookup returns null.
 */
#include "Tools/GroupsHolder/GroupsHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Tools/GroupsHolder/GroupId.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Zelvo::Tools::GroupsHolder::GroupId;
using Zelvo::Tools::GroupsHolder::GroupsHolder;
using Members = GroupsHolder::GroupList;

class GroupsHolderTest : public Testing::EngineTest {
protected:
    // The id is set while the object is inactive, as a loaded scene does before creation.
    static std::shared_ptr<GroupId> MakeMember(const std::string& name, const std::string& id, bool active = true) {
        const auto object = SceneObject::Create(name);
        object->SetActive(false);
        // The object is inactive at this point, so adding the component doesn't register it yet,
        // and the id written next is in place when it does.
        auto component = object->AddComponent<GroupId>();
        Engine::SetSerializedField(*component, "groupId", id);
        // This is where the member joins its group; with active false it stays unregistered.
        object->SetActive(active);
        return component;
    }
};

TEST_F(GroupsHolderTest, GroupListsItsMembersInRegistrationOrderAndStaysLive) {
    EXPECT_EQ(GroupsHolder::GetGroupIds("enemies"), nullptr);
    const auto first = MakeMember("First", "enemies");
    const auto list = GroupsHolder::GetGroupIds("enemies");
    ASSERT_NE(list, nullptr);
    const auto second = MakeMember("Second", "enemies");
    EXPECT_EQ(*list, (Members{first, second}));
    EXPECT_EQ(GroupsHolder::GetGroupIds("enemies"), list);

    Engine::Object::DestroyNow(first->GetSceneObjectPtr());
    EXPECT_EQ(*list, Members{second});
}

TEST_F(GroupsHolderTest, GroupEmptiedByItsLastMemberIsGoneAndNewMembersStartANewList) {
    const auto only = MakeMember("Only", "enemies");
    const auto list = GroupsHolder::GetGroupIds("enemies");
    Engine::Object::DestroyNow(only->GetSceneObjectPtr());
    EXPECT_EQ(GroupsHolder::GetGroupIds("enemies"), nullptr);
    EXPECT_TRUE(list->empty());

    const auto next = MakeMember("Next", "enemies");
    const auto fresh = GroupsHolder::GetGroupIds("enemies");
    // The test still holds the old list, so the new one can't have the same address by chance.
    EXPECT_NE(fresh, list);
    EXPECT_EQ(*fresh, Members{next});
    EXPECT_TRUE(list->empty());
}

TEST_F(GroupsHolderTest, InactiveMemberStaysInItsGroup) {
    const auto member = MakeMember("Member", "enemies");
    member->GetSceneObject().SetActive(false);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), Members{member});
    // Reactivation doesn't register the component again, or it would be listed twice.
    member->GetSceneObject().SetActive(true);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), Members{member});
}

TEST_F(GroupsHolderTest, MemberJoinsAtItsCreationOnly) {
    const auto member = MakeMember("Member", "enemies", /*active=*/false);
    EXPECT_EQ(GroupsHolder::GetGroupIds("enemies"), nullptr);
    member->GetSceneObject().SetActive(true);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), Members{member});
}

TEST_F(GroupsHolderTest, EmptyIdJoinsNoGroup) {
    const auto member = MakeMember("Member", "");
    EXPECT_EQ(GroupsHolder::GetGroupIds(""), nullptr);
    Engine::Object::DestroyNow(member->GetSceneObjectPtr());
    EXPECT_EQ(GroupsHolder::GetGroupIds(""), nullptr);
}

TEST_F(GroupsHolderTest, ComponentRegisteredTwiceIsListedTwiceAndLeavesOnceAtATime) {
    const auto member = MakeMember("Member", "enemies");
    // The first registration came with activation, this is the second; duplicates are kept, and
    // each removal takes one entry.
    GroupsHolder::RegisterGroup(member);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), (Members{member, member}));
    GroupsHolder::UnregisterGroup(member);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), Members{member});
}

TEST_F(GroupsHolderTest, UnregisteringANonMemberChangesNothing) {
    const auto member = MakeMember("Member", "enemies");
    // Its id names an existing group, but it was never activated and so isn't in it; elsewhere
    // below covers an id with no group at all.
    const auto stranger = MakeMember("Stranger", "enemies", /*active=*/false);
    GroupsHolder::UnregisterGroup(stranger);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("enemies"), Members{member});
    const auto elsewhere = MakeMember("Elsewhere", "friends", /*active=*/false);
    EXPECT_NO_THROW(GroupsHolder::UnregisterGroup(elsewhere));
}

}  // namespace
