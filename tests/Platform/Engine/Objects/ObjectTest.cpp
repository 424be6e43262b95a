/*
 * Checks how engine objects are destroyed: Object::Destroy takes effect when the frame ends,
 * Object::DestroyNow at once, and both leave the C++ object readable for whoever still holds a
 * shared_ptr. Watched counts the frames it gets and bumps a counter when it is destroyed, while
 * Killer destroys another object in the middle of a frame. The tests ask Engine::IsNull, which is
 * true for a missing pointer and for a destroyed object alike.
 */
#include "Platform/Engine/Objects/Object.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Object;
using Engine::SceneObject;

int onDestroyCalls = 0;

class Watched final : public Engine::ScriptComponent {
    ZELVO_CLASS(Watched, Engine::ScriptComponent, "")

public:
    int updates = 0;

protected:
    void OnFrame() override { ++updates; }
    void OnDestroyed() override { ++onDestroyCalls; }
};

// Destroys its victim from inside the frame.
class Killer final : public Engine::ScriptComponent {
    ZELVO_CLASS(Killer, Engine::ScriptComponent, "")

public:
    std::shared_ptr<SceneObject> victim;

protected:
    void OnFrame() override { Object::DestroyNow(victim); }
};

using ObjectTest = Testing::EngineTest;

TEST_F(ObjectTest, EngineObjectTestCoversNoObjectAndDestroyedObjects) {
    // The cast gives nullptr a type, so this asks about a raw pointer while the next line asks
    // about an empty shared_ptr.
    EXPECT_TRUE(Engine::IsNull(static_cast<const Object*>(nullptr)));
    EXPECT_TRUE(Engine::IsNull(std::shared_ptr<SceneObject>()));
    auto object = SceneObject::Create("A");
    EXPECT_FALSE(Engine::IsNull(object));
    Object::DestroyNow(object);
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(ObjectTest, DestroyWaitsForTheEndOfTheFrame) {
    auto object = SceneObject::Create("A");
    object->AddComponent<Watched>();
    Object::Destroy(object);
    EXPECT_FALSE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 0);
    RunFrame();
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 1);
    // Both calls on an already destroyed object must do nothing, so the count stays at 1 even
    // after another frame.
    Object::Destroy(object);
    Object::DestroyNow(object);
    RunFrame();
    EXPECT_EQ(onDestroyCalls, 1);
}

TEST_F(ObjectTest, DestroyNowActsAtOnce) {
    auto object = SceneObject::Create("A");
    object->AddComponent<Watched>();
    Object::DestroyNow(object);
    EXPECT_TRUE(Engine::IsNull(object));
    EXPECT_EQ(onDestroyCalls, 1);
    EXPECT_TRUE(Engine::Scenes::ActiveScene().RootObjects().empty());
}

TEST_F(ObjectTest, DestroyedObjectsStayReadable) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto watched = child->AddComponent<Watched>();
    Object::DestroyNow(parent);
    // Destroying the parent takes the child and the child's component with it.
    EXPECT_TRUE(Engine::IsNull(child));
    EXPECT_TRUE(Engine::IsNull(watched));
    EXPECT_EQ(parent->Name(), "Parent");
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_EQ(watched->GetSceneObject().Name(), "Child");
    // Names and the link from component to object outlive destruction, but the link to the scene
    // is cut.
    EXPECT_EQ(child->GetScene(), nullptr);
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    auto object = SceneObject::Create("A");
    auto watched = object->AddComponent<Watched>();
    Object::DestroyNow(watched);
    EXPECT_TRUE(Engine::IsNull(watched));
    EXPECT_FALSE(Engine::IsNull(object));
    EXPECT_TRUE(object->Components().empty());
    EXPECT_EQ(&watched->GetSceneObject(), object.get());
}

TEST_F(ObjectTest, ObjectDestroyedDuringAFrameGetsNoFurtherMomentsInIt) {
    // Killer's object is made before the victim and has to get its frame first; were the victim
    // first, updates would already be 1.
    auto killer = SceneObject::Create("Killer")->AddComponent<Killer>();
    auto victim = SceneObject::Create("Victim");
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
