/*
 * Checks which moments a component receives, in what order, and how components are added to, found
 * on and removed from a scene object. Recorder, Body and Mover append a line to the shared journal
 * for each moment they override, and a test compares Take() with the exact sequence it expects
 * since the previous Take(). The parameterised part at the end destroys a required component in
 * several ways and checks whether the engine refuses, which it reports through the log.
 */
#include "Platform/Engine/Objects/SceneObject.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Moments = std::vector<std::string>;

// Every component of these tests writes its moments, prefixed with its object's name, here.
Moments journal;

// Overrides each moment with a note, so a missing, extra or misplaced call changes the journal.
// The object's name is the prefix because several recorders can write to the same journal.
class Recorder : public Engine::ScriptComponent {
    ZELVO_CLASS(Recorder, Engine::ScriptComponent, "")

protected:
    void Note(const char* moment) { journal.push_back(GetSceneObject().Name() + "." + moment); }
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
};

class Body final : public Engine::SwitchableComponent {
    ZELVO_CLASS(Body, Engine::SwitchableComponent, "")

protected:
    void OnCreated() override { journal.push_back("Body.OnCreated"); }
};

class Mover final : public Engine::ScriptComponent {
    ZELVO_CLASS(Mover, Engine::ScriptComponent, "")

public:
    // Declares that a Mover needs a Body on the same object; AddComponent<Mover> then adds one if
    // there is none.
    static void DescribeClass(Engine::ClassBuilder<Mover>& b) { b.Require<Body>(); }

protected:
    void OnCreated() override { journal.push_back("Mover.OnCreated"); }
};

// Throws out of its frame moment to show that the failure stays confined to this one component.
class Faulty final : public Engine::ScriptComponent {
    ZELVO_CLASS(Faulty, Engine::ScriptComponent, "")

protected:
    void OnFrame() override { throw std::runtime_error("update failed"); }
};

class SceneObjectTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is a global that outlives each fixture, so lines from an earlier test would
        // otherwise show up in this one.
        journal.clear();
    }
    // The journal since the last call.
    static Moments Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneObjectTest, MomentsRunInEngineOrder) {
    auto object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    // OnCreated and OnEnabled run inside AddComponent, whereas OnStart waits for the first frame
    // and comes just before the first OnFrame.
    EXPECT_EQ(Take(), (Moments{"A.OnCreated", "A.OnEnabled"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.OnStart", "A.OnFrame"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.OnFrame"}));
    Engine::Object::DestroyNow(object);
    // An enabled component is disabled before it is destroyed, so clean-up written in OnDisabled
    // runs in both situations.
    EXPECT_EQ(Take(), (Moments{"A.OnDisabled", "A.OnDestroyed"}));
}

TEST_F(SceneObjectTest, DeactivatingAParentDisablesTheSubtree) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C");
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Recorder>();
    // Drops the lines from adding the component, so that the next Take() shows only what the
    // parent's change causes.
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Moments{"C.OnDisabled"}));
    // The child's own flag is untouched; only the combined state, which also depends on its
    // parents, turns false.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Advance(0.1);
    EXPECT_EQ(Take(), Moments{});

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"C.OnEnabled"}));
    Advance(0.1);
    // No frame ran while the child was active before, so OnStart is still due here. OnCreated is
    // not repeated on reactivation.
    EXPECT_EQ(Take(), (Moments{"C.OnStart", "C.OnFrame"}));
}

TEST_F(SceneObjectTest, ComponentOnAnInactiveObjectWakesWhenActivated) {
    auto object = SceneObject::Create("A");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>();
    // On an inactive object even OnCreated is held back, so a component must not count on it
    // having run once AddComponent returns.
    EXPECT_EQ(Take(), Moments{});
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    object->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"A.OnCreated", "A.OnEnabled"}));
}

TEST_F(SceneObjectTest, ActivatingUnderAnInactiveParentWakesNothing) {
    auto parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto child = SceneObject::Create("C");
    child->AddComponent<Recorder>();
    Take();
    child->SetActive(false);
    child->GetTransform().SetParent(&parent->GetTransform());
    child->SetActive(true);
    // The single line comes from the child's own SetActive(false). Moving an already inactive
    // child under the inactive parent adds nothing, and neither does setting its own flag again
    // while the parent is off.
    EXPECT_EQ(Take(), (Moments{"C.OnDisabled"}));
    // Leaving the inactive parent makes the child active in the hierarchy, so reparenting alone
    // can trigger OnEnabled.
    child->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Moments{"C.OnEnabled"}));
}

TEST_F(SceneObjectTest, DisabledBehaviourMissesFramesAndStartsWhenEnabled) {
    auto recorder = SceneObject::Create("A")->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    // Disabling straight after adding still gives the full OnEnabled and OnDisabled pair, because
    // enabling already happened inside AddComponent.
    EXPECT_EQ(Take(), (Moments{"A.OnCreated", "A.OnEnabled", "A.OnDisabled"}));
    Advance(0.1);
    EXPECT_EQ(Take(), Moments{});
    recorder->SetEnabled(true);
    Advance(0.1);
    // OnStart was not used up by the frame spent disabled; it runs in the first frame after
    // enabling.
    EXPECT_EQ(Take(), (Moments{"A.OnEnabled", "A.OnStart", "A.OnFrame"}));
}

TEST_F(SceneObjectTest, RequiredCompanionIsAddedFirstAndOnlyOnce) {
    auto object = SceneObject::Create("A");
    auto mover = object->AddComponent<Mover>();
    EXPECT_EQ(Take(), (Moments{"Body.OnCreated", "Mover.OnCreated"}));
    ASSERT_EQ(object->Components().size(), 2u);
    EXPECT_NE(object->GetComponent<Body>(), nullptr);
    // Body sits at index 0 and Mover at index 1, so the companion already exists when the Mover's
    // OnCreated runs.
    EXPECT_EQ(object->Components()[1], mover);

    // The Body already present satisfies the second Mover too, which leaves one Body and two
    // Movers on the object.
    object->AddComponent<Mover>();
    EXPECT_EQ(object->GetComponents<Body>().size(), 1u);
    EXPECT_EQ(object->GetComponents<Mover>().size(), 2u);
}

TEST_F(SceneObjectTest, ComponentLookupFindsSubclassesAndNothingAfterRemoval) {
    auto object = SceneObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    // Lookup goes by class ancestry: Recorder is found through its bases, by template argument or
    // by class object.
    EXPECT_EQ(object->GetComponent<Engine::SwitchableComponent>(), recorder);
    EXPECT_EQ(object->GetComponent(Engine::ScriptComponent::StaticClass()), recorder);
    EXPECT_EQ(object->GetComponent<Body>(), nullptr);
    Engine::Object::DestroyNow(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(SceneObjectTest, AddingToADestroyedObjectIsRefused) {
    auto object = SceneObject::Create("A");
    Engine::Object::DestroyNow(object);
    EXPECT_THROW(object->AddComponent<Recorder>(), std::logic_error);
}

TEST_F(SceneObjectTest, ThrowingMomentIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("F")->AddComponent<Faulty>();
    // Created after the faulty object, so its moments show that the frame carries on past the
    // exception.
    SceneObject::Create("A")->AddComponent<Recorder>();
    Take();
    Advance(0.1);
    EXPECT_EQ(Take(), (Moments{"A.OnStart", "A.OnFrame"}));
    // The exception's own text becomes the log message, at Error level, and nothing else is
    // logged.
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{{Engine::LogLevel::Error, "update failed"}}));
}

// A required companion stays while the component that requires it is there; destroying the whole
// object, or the requiring component first, still works.
struct CompanionCase {
    const char* name;
    std::function<void(SceneObject& object)> destroy;
    // Whether the Body that was there at the start is still alive and still the one GetComponent
    // finds.
    bool bodyStays;
    // Whether the engine must turn the request down, leaving the Mover alive and logging one
    // error.
    bool refused;
};

class RequiredCompanionTest : public SceneObjectTest, public ::testing::WithParamInterface<CompanionCase> {};

// Returns the Body as a plain Object, the first one found if there are several.
std::shared_ptr<Engine::Object> FirstBody(SceneObject& object) { return object.GetComponent<Body>(); }
std::shared_ptr<Engine::Object> TheMover(SceneObject& object) { return object.GetComponent<Mover>(); }

TEST_P(RequiredCompanionTest, DestroyingTheCompanion) {
    auto object = SceneObject::Create("A");
    auto mover = object->AddComponent<Mover>();
    // Holding the pointer keeps the Body readable after its destruction, which the checks below
    // depend on.
    auto body = object->GetComponent<Body>();
    GetParam().destroy(*object);
    // Gives the deferred Destroy calls their end of frame; for DestroyNow the outcome is already
    // settled.
    RunFrame();
    EXPECT_EQ(!body->IsDestroyed(), GetParam().bodyStays);
    // Compares identity rather than presence: with a second Body standing in, GetComponent returns
    // that one and the comparison is still false.
    EXPECT_EQ(object->GetComponent<Body>() == body, GetParam().bodyStays);
    if (GetParam().refused) {
        EXPECT_FALSE(mover->IsDestroyed());
        EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{
                                  {Engine::LogLevel::Error, "Cannot destroy Body on A: Mover requires it"}}));
    } else {
        EXPECT_TRUE(LogLines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredCompanionTest,
    ::testing::Values(
        CompanionCase{"AloneAtOnce", [](SceneObject& o) { Engine::Object::DestroyNow(FirstBody(o)); }, true, true},
        CompanionCase{"AloneAtTheEndOfTheFrame", [](SceneObject& o) { Engine::Object::Destroy(FirstBody(o)); }, true,
                      true},
        CompanionCase{"AfterTheRequirer",
                      [](SceneObject& o) {
                          Engine::Object::DestroyNow(TheMover(o));
                          Engine::Object::DestroyNow(FirstBody(o));
                      },
                      false, false},
        CompanionCase{"AfterTheRequirerAtTheEndOfTheFrame",
                      [](SceneObject& o) {
                          // Both requests are pending in the same frame, the requiring component
                          // first, and neither may be refused.
                          Engine::Object::Destroy(TheMover(o));
                          Engine::Object::Destroy(FirstBody(o));
                      },
                      false, false},
        CompanionCase{"WithTheWholeObject", [](SceneObject& o) { Engine::Object::DestroyNow(o.SharedFromThis()); },
                      false, false},
        CompanionCase{"WhileAnotherStandsIn",
                      [](SceneObject& o) {
                          // Fetched before the second Body is added, so the original is the one
                          // destroyed. The Mover's need is then met by the new Body, and nothing
                          // is logged.
                          auto first = FirstBody(o);
                          o.AddComponent<Body>();
                          Engine::Object::DestroyNow(first);
                      },
                      false, false}),
    Testing::CaseName());

}  // namespace
