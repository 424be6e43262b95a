/*
 * Checks what destroying an object means: when it takes effect, what it takes along and what stays
 * readable afterwards. Destruction marks an object and detaches it from its scene, while shared
 * pointers keep its memory alive, so IsNull is the test for a usable object and a pointer that is
 * set proves nothing. Watched counts the calls that reach it, and Killer destroys another object
 * from inside a frame.
 */
#include "Platform/Engine/Object.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Object;

int onDestroyCalls = 0;

class Watched final : public Engine::ScriptComponent {
    ZELVO_CLASS(Watched, Engine::ScriptComponent, "")

public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void OnDestroy() override { ++onDestroyCalls; }
};

// Destroys its victim from inside the frame.
class Killer final : public Engine::ScriptComponent {
    ZELVO_CLASS(Killer, Engine::ScriptComponent, "")

public:
    // Set by the test after adding the component and before the first frame. Update runs in each
    // frame, so from the second one on it is handed a victim that is already destroyed.
    std::shared_ptr<GameObject> victim;

protected:
    void Update() override { Object::DestroyImmediate(victim); }
};

using ObjectTest = Testing::EngineTest;

TEST_F(ObjectTest, EngineObjectTestCoversNoObjectAndDestroyedObjects) {
    // The cast gives the call a typed raw pointer; the next line covers the empty shared pointer.
    EXPECT_TRUE(Engine::IsNull(static_cast<const Object*>(nullptr)));
    EXPECT_TRUE(Engine::IsNull(std::shared_ptr<GameObject>()));
    auto object = GameObject::Create("A");
    EXPECT_FALSE(Engine::IsNull(object));
    Object::DestroyImmediate(object);
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(ObjectTest, DestroyWaitsForTheEndOfTheFrame) {
    auto object = GameObject::Create("A");
    object->AddComponent<Watched>();
    Object::Destroy(object);
    EXPECT_FALSE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 0);
    RunFrame();
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 1);
    // Destroying again, deferred or at once, must not bring a second OnDestroy.
    Object::Destroy(object);
    Object::DestroyImmediate(object);
    RunFrame();
    EXPECT_EQ(onDestroyCalls, 1);
}

TEST_F(ObjectTest, DestroyImmediateActsAtOnce) {
    auto object = GameObject::Create("A");
    object->AddComponent<Watched>();
    Object::DestroyImmediate(object);
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 1);
    EXPECT_TRUE(Engine::SceneManager::ActiveScene().RootObjects().empty());
}

TEST_F(ObjectTest, DestroyedObjectsStayReadable) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto watched = child->AddComponent<Watched>();
    // Only the parent is named, yet the child and the child's component are destroyed with it.
    Object::DestroyImmediate(parent);
    EXPECT_TRUE(Engine::IsNull(child));
    EXPECT_TRUE(Engine::IsNull(watched));
    EXPECT_EQ(parent->Name(), "Parent");
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_EQ(watched->GetGameObject().Name(), "Child");
    // A destroyed object belongs to no scene, though its name and its link to the component
    // remain.
    EXPECT_EQ(child->GetScene(), nullptr);
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    auto object = GameObject::Create("A");
    auto watched = object->AddComponent<Watched>();
    Object::DestroyImmediate(watched);
    EXPECT_TRUE(Engine::IsNull(watched));
    EXPECT_FALSE(Engine::IsNull(object));
    EXPECT_TRUE(object->Components().empty());
    EXPECT_EQ(&watched->GetGameObject(), object.get());
}

// Killer is created first, so its Update precedes the one Watched is due in the same frame. That
// update must be skipped, which leaves the count at 0.
TEST_F(ObjectTest, ObjectDestroyedDuringAFrameGetsNoFurtherMomentsInIt) {
    auto killer = GameObject::Create("Killer")->AddComponent<Killer>();
    auto victim = GameObject::Create("Victim");
    auto watched = victim->AddComponent<Watched>();
    killer->victim = victim;
    RunFrame();
    EXPECT_TRUE(Engine::IsNull(victim));
    EXPECT_EQ(onDestroyCalls, 1);
    EXPECT_EQ(watched->updates, 0);
    RunFrame();
    EXPECT_EQ(watched->updates, 0);
}

}  // namespace
