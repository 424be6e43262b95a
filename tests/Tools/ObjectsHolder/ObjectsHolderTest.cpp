/*
 * Tests a registry that connects string ids to scene objects and tells subscribers when an object
 * with their id is registered. ObjectId components register and remove themselves as their object
 * is created, enabled, disabled or destroyed, or when SetId is called; a subscriber is called at
 * once if the id is already taken, otherwise at the next registration. Listeners append every call
 * to one shared list, so the tests can compare who was called, for which object and in what order.
 * The registry is reached through static calls, so each test needs to start with it empty.
 */
#include "Tools/ObjectsHolder/ObjectsHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Tools/ObjectsHolder/ObjectId.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Zelvo::Tools::ObjectsHolder::ObjectId;
using Zelvo::Tools::ObjectsHolder::ObjectsHolder;

// Shared by all listeners so that the order between them is visible. It outlives each test and is
// therefore cleared in SetUp.
std::vector<std::string> calls;

// A subscriber that records "<listener>:<object>" for every call. It can be told to unsubscribe
// itself or another listener from inside the call.
struct Listener {
    explicit Listener(std::string listenerName) : name(std::move(listenerName)) {}

    std::string name;
    // The id to unsubscribe from; while it is empty the listener only records.
    std::string unsubscribeFrom;
    // Not owned, and looked at only when unsubscribeFrom is set.
    Listener* alsoUnsubscribe = nullptr;

    // Builds a new callback each time, so unsubscribing works only because two callbacks bound to
    // the same listener and method compare equal. The callback points at the listener, which must
    // not be moved or destroyed while subscribed.
    ObjectsHolder::ObjectCallback Callback() { return Engine::Bind<&Listener::OnObject>(this); }

    void OnObject(const std::shared_ptr<ObjectId>& objectId) {
        // Recorded before any unsubscription, so the call counts even if it is the listener's
        // last.
        calls.push_back(name + ":" + objectId->GetSceneObject().Name());
        if (!unsubscribeFrom.empty()) {
            ObjectsHolder::UnsubscribeForObject(unsubscribeFrom, Callback());
            if (alsoUnsubscribe) ObjectsHolder::UnsubscribeForObject(unsubscribeFrom, alsoUnsubscribe->Callback());
        }
    }
};

class ObjectsHolderTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }

    // Fields are set while the object is inactive, as a loaded scene does before creation.
    static std::shared_ptr<ObjectId> MakeObject(const std::string& name, const std::string& id, bool whenActive = true,
                                                bool active = true) {
        // The order matters: on an active object the component would come alive in AddComponent,
        // before its id and whenActive were set. The final SetActive then either activates it with
        // both fields in place or leaves it inactive.
        const auto object = SceneObject::Create(name);
        object->SetActive(false);
        auto component = object->AddComponent<ObjectId>();
        Engine::SetSerializedField(*component, "objectId", id);
        Engine::SetSerializedField(*component, "whenActive", whenActive);
        object->SetActive(active);
        return component;
    }

    Listener a_{"a"}, b_{"b"}, c_{"c"};
};

// Covers both routes to a call: a subscribes before the object exists and waits, b subscribes
// afterwards and is called inside SubscribeForObject.
TEST_F(ObjectsHolderTest, SubscriberIsCalledAtRegistrationOrAtOnceWhenAlreadyRegistered) {
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    EXPECT_TRUE(calls.empty());
    const auto hero = MakeObject("Hero", "hero");
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});

    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "b:Hero"}));
}

TEST_F(ObjectsHolderTest, SameCallbackCountsOnceAndOneUnsubscriptionEndsIt) {
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    const auto hero = MakeObject("Hero", "hero");
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});

    ObjectsHolder::UnsubscribeForObject("hero", a_.Callback());
    // Disabling and enabling makes the object register again, which would call a if the repeated
    // subscription had left a second entry behind.
    hero->GetSceneObject().SetActive(false);
    hero->GetSceneObject().SetActive(true);
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});
}

// While being called, a unsubscribes itself and c. The running registration still reaches c, so
// its set of callbacks is settled before the first call; the next registration reaches b alone.
TEST_F(ObjectsHolderTest, UnsubscribingDuringARegistrationDoesNotStopItsOtherCallbacks) {
    a_.unsubscribeFrom = "hero";
    a_.alsoUnsubscribe = &c_;
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    ObjectsHolder::SubscribeForObject("hero", c_.Callback());
    const auto hero = MakeObject("Hero", "hero");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "b:Hero", "c:Hero"}));

    calls.clear();
    hero->GetSceneObject().SetActive(false);
    hero->GetSceneObject().SetActive(true);
    EXPECT_EQ(calls, std::vector<std::string>{"b:Hero"});
}

TEST_F(ObjectsHolderTest, WhenActiveObjectLeavesAtDisablingAndReturnsAtEnabling) {
    const auto hero = MakeObject("Hero", "hero");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    hero->GetSceneObject().SetActive(false);
    // The object is disabled and so not registered, which leaves b waiting rather than called at
    // once.
    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});

    hero->GetSceneObject().SetActive(true);
    // A return is a full registration: a is called a second time, and b, which subscribed in
    // between, for the first time.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "a:Hero", "b:Hero"}));
}

TEST_F(ObjectsHolderTest, ObjectRegisteredFromCreationIgnoresDisablingAndEnabling) {
    const auto hero = MakeObject("Hero", "hero", /*whenActive=*/false);
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    hero->GetSceneObject().SetActive(false);
    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    hero->GetSceneObject().SetActive(true);
    // b was served while the object was disabled, so the entry had stayed. a appears once, so
    // enabling did not register again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "b:Hero"}));

    // The test still holds the component through hero, so the entry goes because of the
    // destruction and not because the last reference was dropped.
    Engine::Object::DestroyNow(hero->GetSceneObjectPtr());
    ObjectsHolder::SubscribeForObject("hero", c_.Callback());
    EXPECT_EQ(calls.size(), 2u);
}

// Destroying the object adds no call, and the subscription stays under its id, so a later object
// with that id reaches a without subscribing again.
TEST_F(ObjectsHolderTest, RemovalTellsNobodyAndSubscriptionsOutliveTheObject) {
    const auto first = MakeObject("First", "hero");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    Engine::Object::DestroyNow(first->GetSceneObjectPtr());
    EXPECT_EQ(calls, std::vector<std::string>{"a:First"});

    const auto second = MakeObject("Second", "hero");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:First", "a:Second"}));
}

// The id is not compared with the old one first, so setting an equal id calls the subscribers
// again.
TEST_F(ObjectsHolderTest, SetIdWithTheSameIdRegistersAgain) {
    const auto hero = MakeObject("Hero", "hero");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    hero->SetId("hero");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "a:Hero"}));
}

TEST_F(ObjectsHolderTest, SetIdMovesTheRegistrationToTheNewId) {
    const auto hero = MakeObject("Hero", "hero");
    hero->SetId("boss");
    EXPECT_EQ(hero->Id(), "boss");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    ObjectsHolder::SubscribeForObject("boss", b_.Callback());
    EXPECT_EQ(calls, std::vector<std::string>{"b:Hero"});
}

// SetId registers even though whenActive is true and the object is inactive. Enabling then finds
// the id already registered and calls nobody again, while the next disabling removes it, so b gets
// no call.
TEST_F(ObjectsHolderTest, SetIdOnADisabledObjectRegistersAtOnceUntilItIsNextDisabled) {
    const auto hero = MakeObject("Hero", "", /*whenActive=*/true, /*active=*/false);
    hero->SetId("hero");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});

    hero->GetSceneObject().SetActive(true);
    EXPECT_EQ(calls.size(), 1u);
    hero->GetSceneObject().SetActive(false);
    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    EXPECT_EQ(calls.size(), 1u);
}

// The refusal comes before anything is removed: the old id stays and is still registered, so a is
// called at once.
TEST_F(ObjectsHolderTest, EmptyNewIdIsRefusedWithAnErrorAndChangesNothing) {
    const auto hero = MakeObject("Hero", "hero");
    hero->SetId("");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"[ObjectId] New objectId must be not null\nat Hero"});
    EXPECT_EQ(hero->Id(), "hero");
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    EXPECT_EQ(calls, std::vector<std::string>{"a:Hero"});
}

// Holds for both whenActive settings, even with a subscriber waiting under the empty id. Unlike
// SetId with an empty string, it logs nothing.
TEST_F(ObjectsHolderTest, EmptyIdIsNeverRegistered) {
    ObjectsHolder::SubscribeForObject("", a_.Callback());
    const auto nameless = MakeObject("Nameless", "");
    const auto fromCreation = MakeObject("FromCreation", "", /*whenActive=*/false);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(LogTexts().empty());
}

// The first object keeps the id and the second's registration calls nobody. Removal goes by id and
// not by holder, so disabling the second clears the entry and b finds nothing, although First is
// still active. Enabling Second then registers it and calls both a and b.
TEST_F(ObjectsHolderTest, SecondHolderOfAnIdIsIgnoredButItsLeavingRemovesTheEntry) {
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    const auto first = MakeObject("First", "hero");
    const auto second = MakeObject("Second", "hero");
    EXPECT_EQ(calls, std::vector<std::string>{"a:First"});

    second->GetSceneObject().SetActive(false);
    ObjectsHolder::SubscribeForObject("hero", b_.Callback());
    EXPECT_EQ(calls, std::vector<std::string>{"a:First"});

    // Back only when a component registers again.
    second->GetSceneObject().SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:First", "a:Second", "b:Second"}));
}

TEST_F(ObjectsHolderTest, SecondHolderDestroyedRemovesTheEntryOfTheFirst) {
    const auto first = MakeObject("First", "hero");
    const auto second = MakeObject("Second", "hero");
    Engine::Object::DestroyNow(second->GetSceneObjectPtr());
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    EXPECT_TRUE(calls.empty());

    // First was active all along but no longer registered; it has to be disabled and enabled to
    // register again.
    first->GetSceneObject().SetActive(false);
    first->GetSceneObject().SetActive(true);
    EXPECT_EQ(calls, std::vector<std::string>{"a:First"});
}

// Ids differing only in case are different ids, so a subscriber to Hero hears nothing of hero.
TEST_F(ObjectsHolderTest, IdsAreComparedExactly) {
    ObjectsHolder::SubscribeForObject("Hero", a_.Callback());
    const auto hero = MakeObject("Hero", "hero");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObjectsHolderTest, NullOrUnknownCallbacksChangeNothing) {
    const auto hero = MakeObject("Hero", "hero");
    EXPECT_NO_THROW(ObjectsHolder::SubscribeForObject("hero", nullptr));
    ObjectsHolder::UnsubscribeForObject("nobody", a_.Callback());
    ObjectsHolder::SubscribeForObject("hero", a_.Callback());
    ObjectsHolder::UnsubscribeForObject("hero", b_.Callback());
    // Registers the object again to show the outcome: a is still subscribed although b was
    // unsubscribed, and the null callback left nothing that could be called.
    hero->SetId("hero");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Hero", "a:Hero"}));
}

}  // namespace
