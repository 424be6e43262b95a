/*
 * Checks the life cycle of components on game objects: when they wake, start, update, get disabled
 * and are destroyed, and how activity passes down the hierarchy. Script classes append their
 * moments to a shared journal, and Take hands over what has gathered and empties it, so each
 * comparison covers just the span since the previous Take. Advance runs the engine forward, while
 * creating, activating and destroying act at once and can be checked without a frame.
 */
#include "Platform/Engine/GameObject.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/EngineTest.h"

namespace {

using Engine::GameObject;
using Moments = std::vector<std::string>;

// Every component of these tests writes its moments, prefixed with its object's name, here.
Moments journal;

class Recorder : public Engine::ScriptComponent {
    ZELVO_CLASS(Recorder, Engine::ScriptComponent, "")

protected:
    void Note(const char* moment) { journal.push_back(GetGameObject().Name() + "." + moment); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// A companion for Mover. It writes a fixed name without the object's, since the test that uses it
// looks only at the order of waking.
class Body final : public Engine::Behaviour {
    ZELVO_CLASS(Body, Engine::Behaviour, "")

protected:
    void Awake() override { journal.push_back("Body.Awake"); }
};

class Mover final : public Engine::ScriptComponent {
    ZELVO_CLASS(Mover, Engine::ScriptComponent, "")

public:
    // Declares that a Mover needs a Body on the same object, which AddComponent then supplies.
    static void DescribeClass(Engine::ClassBuilder<Mover>& b) { b.Require<Body>(); }

protected:
    void Awake() override { journal.push_back("Mover.Awake"); }
};

// Writes nothing to the journal; its failure shows up only in the log.
class Faulty final : public Engine::ScriptComponent {
    ZELVO_CLASS(Faulty, Engine::ScriptComponent, "")

protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

class GameObjectTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    // The journal since the last call.
    static Moments Take() { return std::exchange(journal, {}); }
};

// Awake and OnEnable run inside AddComponent, whereas Start waits for the first frame and comes
// right before the first Update. Destroying an enabled component disables it first.
TEST_F(GameObjectTest, MomentsRunInEngineOrder) {
    auto object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Moments{"A.Awake", "A.OnEnable"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.Start", "A.Update"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.Update"}));
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Take(), (Moments{"A.OnDisable", "A.OnDestroy"}));
}

// The child's own flag stays true while its state in the hierarchy turns false, which is how it
// comes back by itself when the parent does. It was deactivated before any frame ran, so its Start
// is still due after that; Awake is not repeated.
TEST_F(GameObjectTest, DeactivatingAParentDisablesTheSubtree) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Recorder>();
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Moments{"C.OnDisable"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Advance(0.1);
    EXPECT_EQ(Take(), Moments{});

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"C.OnEnable"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"C.Start", "C.Update"}));
}

// Adding to an inactive object postpones even Awake, until the first activation.
TEST_F(GameObjectTest, ComponentOnAnInactiveObjectWakesWhenActivated) {
    auto object = GameObject::Create("A");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(Take(), Moments{});
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    object->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"A.Awake", "A.OnEnable"}));
}

TEST_F(GameObjectTest, ActivatingUnderAnInactiveParentWakesNothing) {
    auto parent = GameObject::Create("P");
    parent->SetActive(false);
    auto child = GameObject::Create("C");
    child->AddComponent<Recorder>();
    Take();
    // Switched off before it moves under the inactive parent, so the single C.OnDisable comes from
    // here and neither the move nor the SetActive(true) after it adds a moment.
    child->SetActive(false);
    child->GetTransform().SetParent(&parent->GetTransform());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"C.OnDisable"}));
    // Leaving the inactive parent is enough to enable the child, as its own flag is already true.
    child->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Moments{"C.OnEnable"}));
}

// A component disabled before its first frame keeps its Start pending: the frame in between gives
// nothing, and Start runs in the first frame after enabling.
TEST_F(GameObjectTest, DisabledBehaviourMissesFramesAndStartsWhenEnabled) {
    auto recorder = GameObject::Create("A")->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    EXPECT_EQ(Take(), (Moments{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    Advance(0.1);
    EXPECT_EQ(Take(), Moments{});
    recorder->SetEnabled(true);
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(GameObjectTest, RequiredCompanionIsAddedFirstAndOnlyOnce) {
    auto object = GameObject::Create("A");
    auto mover = object->AddComponent<Mover>();
    EXPECT_EQ(Take(), (Moments{"Body.Awake", "Mover.Awake"}));
    ASSERT_EQ(object->Components().size(), 2u);
    EXPECT_NE(object->GetComponent<Body>(), nullptr);
    EXPECT_EQ(object->Components()[1], mover);

    // The second Mover finds the existing Body and shares it, giving two Movers and one Body.
    object->AddComponent<Mover>();
    EXPECT_EQ(object->GetComponents<Body>().size(), 1u);
    EXPECT_EQ(object->GetComponents<Mover>().size(), 2u);
}

TEST_F(GameObjectTest, ComponentLookupFindsSubclassesAndNothingAfterRemoval) {
    auto object = GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(object->GetComponent<Engine::Behaviour>(), recorder);
    // The lookup by class info must agree with the templated one, and both accept a base class.
    EXPECT_EQ(object->GetComponent(Engine::ScriptComponent::StaticClass()), recorder);
    EXPECT_EQ(object->GetComponent<Body>(), nullptr);
    Engine::Object::DestroyImmediate(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(GameObjectTest, AddingToADestroyedObjectIsRefused) {
    auto object = GameObject::Create("A");
    Engine::Object::DestroyImmediate(object);
    EXPECT_THROW(object->AddComponent<Recorder>(), std::logic_error);
}

// F is added before A, so A's moments in the same frame show that the exception did not end the
// pass. The log must hold exactly one line, with the exception's own text at error level.
TEST_F(GameObjectTest, ThrowingMomentIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("F")->AddComponent<Faulty>();
    GameObject::Create("A")->AddComponent<Recorder>();
    // Drops A.Awake and A.OnEnable, which were written while adding.
    Take();
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.Start", "A.Update"}));
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{{Engine::LogLevel::Error, "update failed"}}));
}

}  // namespace
