/*
 * Checks the order in which the engine calls start, physics step and frame moments, and what
 * happens when components are added, removed or toggled while a pass is running. The small script
 * classes report through Note, which appends to the shared journal and then runs the shared
 * `react` hook, so a test can change the scene from inside a moment. Tests build a few objects,
 * advance simulated time and compare what Take returns with the expected lines. Both globals
 * outlive a single test, so SetUp resets them before each one.
 */
#include "Platform/Engine/Frame/Runtime.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Journal = std::vector<std::string>;

// Every moment below is written here as "<object>.<moment>", and then handed to `react`.
Journal journal;
// Empty while a test only listens. The tests that set it capture their own locals by reference.
std::function<void(Engine::Component&, const std::string& moment)> react;

void Note(Engine::Component& component, const char* moment) {
    journal.push_back(component.GetSceneObject().Name() + "." + moment);
    // The line is written before the reaction runs, so moments set off by the reaction appear
    // after the one that caused them. The check is needed because calling an empty std::function
    // throws std::bad_function_call.
    if (react) react(component, moment);
}

// Overrides neither recurring moment, so it must be started and then left out of both the physics
// step and the frame pass.
class Neither : public Engine::ScriptComponent {
    ZELVO_CLASS(Neither, Engine::ScriptComponent, "")

protected:
    void OnStart() override { Note(*this, "OnStart"); }
};

class FrameOnly : public Engine::ScriptComponent {
    ZELVO_CLASS(FrameOnly, Engine::ScriptComponent, "")

protected:
    void OnStart() override { Note(*this, "OnStart"); }
    void OnFrame() override { Note(*this, "OnFrame"); }
};

class StepOnly : public Engine::ScriptComponent {
    ZELVO_CLASS(StepOnly, Engine::ScriptComponent, "")

private:  // the engine reaches moments whatever their access
    void OnStart() override { Note(*this, "OnStart"); }
    void OnPhysicsStep() override { Note(*this, "OnPhysicsStep"); }
};

// OnOverlapBegin is heard only by an object whose collider overlaps another; in these tests that
// is object "A" of the late start cases.
class Both : public Engine::ScriptComponent {
    ZELVO_CLASS(Both, Engine::ScriptComponent, "")

protected:
    void OnStart() override { Note(*this, "OnStart"); }
    void OnFrame() override { Note(*this, "OnFrame"); }
    void OnPhysicsStep() override { Note(*this, "OnPhysicsStep"); }
    void OnOverlapBegin(Engine::Collider&) override { Note(*this, "OnOverlapBegin"); }
};

// Inherits its moments without declaring them again.
class InheritsBoth final : public Both {
    ZELVO_CLASS(InheritsBoth, Both, "")
};

class RuntimeTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // The late start test leaves its hook set when it ends, with references to locals that are
        // gone, so the hook must be dropped before any component reports again.
        react = nullptr;
    }
    static Journal Take() { return std::exchange(journal, {}); }
    // One frame holding exactly one physics step.
    void Frame() { Advance(0.02); }
};

struct MomentsCase {
    const char* name;
    // A function pointer, so the class info is fetched when the test body runs and not while the
    // cases are being registered.
    const Engine::ClassInfo& (*componentClass)();
    bool frame;
    bool physicsStep;
    friend void PrintTo(const MomentsCase& c, std::ostream* os) { *os << c.name; }
};

class RuntimeMomentsTest : public RuntimeTest, public ::testing::WithParamInterface<MomentsCase> {};

// The two engine classes expect false even though scripts override moments they get from them, so
// a base's own declaration must not count. An override in a script base does count: InheritsBoth
// expects true twice through Both.
TEST_P(RuntimeMomentsTest, AClassHasTheMomentsItOrABaseBelowTheRootDeclares) {
    const Engine::ClassInfo& info = GetParam().componentClass();
    EXPECT_EQ(info.hasFrameMoment, GetParam().frame);
    EXPECT_EQ(info.hasPhysicsStepMoment, GetParam().physicsStep);
}

INSTANTIATE_TEST_SUITE_P(Classes, RuntimeMomentsTest,
                         ::testing::Values(MomentsCase{"Component", &Engine::Component::StaticClass, false, false},
                                           MomentsCase{"ScriptComponent", &Engine::ScriptComponent::StaticClass, false,
                                                       false},
                                           MomentsCase{"Neither", &Neither::StaticClass, false, false},
                                           MomentsCase{"FrameOnly", &FrameOnly::StaticClass, true, false},
                                           MomentsCase{"PrivateStepOnly", &StepOnly::StaticClass, false, true},
                                           MomentsCase{"Both", &Both::StaticClass, true, true},
                                           MomentsCase{"InheritsBoth", &InheritsBoth::StaticClass, true, true}),
                         Testing::CaseName());

// Within a frame all starts come first, then the physics step, then the frame moments, each pass
// in order of enabling. N is started but appears in no later pass.
TEST_F(RuntimeTest, EachMomentReachesItsComponentsInOrderOfEnabling) {
    auto frameOnly = SceneObject::Create("F")->AddComponent<FrameOnly>();
    SceneObject::Create("N")->AddComponent<Neither>();
    SceneObject::Create("B")->AddComponent<InheritsBoth>();
    SceneObject::Create("S")->AddComponent<StepOnly>();
    Frame();
    EXPECT_EQ(Take(), (Journal{"F.OnStart", "N.OnStart", "B.OnStart", "S.OnStart", "B.OnPhysicsStep", "S.OnPhysicsStep",
                               "F.OnFrame", "B.OnFrame"}));
    // Enabling again puts F at the back of the order: F.OnFrame came before B.OnFrame in the first
    // frame and comes after it now. There is no second F.OnStart, because a component starts once.
    frameOnly->SetEnabled(false);
    frameOnly->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"B.OnPhysicsStep", "S.OnPhysicsStep", "B.OnFrame", "F.OnFrame"}));
}

// What a component of a pass does to one that comes later in the same pass.
struct PassCase {
    const char* name;
    std::function<void(SceneObject& later)> change;
    // The frame in which `change` runs, followed by the one after it.
    Journal firstFrame;
    Journal secondFrame;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class RuntimePassTest : public RuntimeTest, public ::testing::WithParamInterface<PassCase> {};

// A is enabled before L, so A's physics step comes first and the change hits L while its own step
// in the same pass is still due.
TEST_P(RuntimePassTest, ChangesDuringAPassHoldFromTheNextComponentOn) {
    auto first = SceneObject::Create("A")->AddComponent<Both>();
    auto later = SceneObject::Create("L");
    later->AddComponent<Both>();
    Frame();
    // Drops the OnStart lines and the first round of moments, so the expectations begin with
    // components that have already started.
    Take();
    react = [&](Engine::Component& component, const std::string& moment) {
        if (&component != first.get() || moment != "OnPhysicsStep") return;
        react = nullptr;
        GetParam().change(*later);
    };
    Frame();
    EXPECT_EQ(Take(), GetParam().firstFrame);
    Frame();
    EXPECT_EQ(Take(), GetParam().secondFrame);
}

// In AddAnother the second frame shows L.OnFrame twice, once from Both and once from the new
// FrameOnly. In the first frame that newcomer's L.OnStart falls between the physics step and the
// frame pass.
INSTANTIATE_TEST_SUITE_P(
    Changes, RuntimePassTest,
    ::testing::Values(PassCase{"Disable",
                               [](SceneObject& later) { later.GetComponent<Both>()->SetEnabled(false); },
                               {"A.OnPhysicsStep", "A.OnFrame"},
                               {"A.OnPhysicsStep", "A.OnFrame"}},
                      PassCase{"Destroy",
                               [](SceneObject& later) { Engine::Object::DestroyNow(later.SharedFromThis()); },
                               {"A.OnPhysicsStep", "A.OnFrame"},
                               {"A.OnPhysicsStep", "A.OnFrame"}},
                      PassCase{"DisableAndEnableAgain",
                               [](SceneObject& later) {
                                   // Toggling takes L out of the running pass and enrols it too
                                   // late to rejoin it, so L.OnPhysicsStep is missing from the
                                   // first frame. L.OnFrame is still there, because the frame pass
                                   // begins afterwards.
                                   later.SetActive(false);
                                   later.SetActive(true);
                               },
                               {"A.OnPhysicsStep", "A.OnFrame", "L.OnFrame"},
                               {"A.OnPhysicsStep", "L.OnPhysicsStep", "A.OnFrame", "L.OnFrame"}},
                      PassCase{
                          "AddAnother",
                          [](SceneObject& later) { later.AddComponent<FrameOnly>(); },
                          {"A.OnPhysicsStep", "L.OnPhysicsStep", "L.OnStart", "A.OnFrame", "L.OnFrame", "L.OnFrame"},
                          {"A.OnPhysicsStep", "L.OnPhysicsStep", "A.OnFrame", "L.OnFrame", "L.OnFrame"}}),
    Testing::CaseName());

// A component added at any moment of a frame starts before its first physics step or frame moment.
struct LateCase {
    const char* name;
    const char* addedAt;  // the moment of object "A" that adds the component to object "New"
    double frameSeconds;  // one frame of this length, then one of a single step
    Journal expected;     // what the new component hears
    friend void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }
};

class RuntimeLateStartTest : public RuntimeTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(RuntimeLateStartTest, TheStartComesFirst) {
    auto adder = SceneObject::Create("A");
    // This sphere and the one on "Other" both stay at their default position, so they overlap, and
    // the trigger gives A its OnOverlapBegin.
    adder->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    SceneObject::Create("Other")->AddComponent<Engine::SphereCollider>();
    std::shared_ptr<SceneObject> added;
    react = [&](Engine::Component& component, const std::string& moment) {
        // Checking `added` makes this happen once. A hears OnPhysicsStep and OnFrame again later,
        // and a second "New" would add duplicate lines to the result.
        if (added || &component.GetSceneObject() != adder.get() || moment != GetParam().addedAt) return;
        added = SceneObject::Create("New");
        added->AddComponent<Both>();
    };
    // Added only after the hook is in place, since A's OnStart is one of the moments a case may
    // wait for.
    adder->AddComponent<Both>();
    Advance(GetParam().frameSeconds);
    Frame();
    Journal heard;
    for (const auto& line : Take()) {
        // Finding the prefix at position 0 keeps the lines of "New" and drops those of A.
        if (line.rfind("New.", 0) == 0) heard.push_back(line);
    }
    EXPECT_EQ(heard, GetParam().expected);
}

// A step lasts 0.02 s, so a frame of 0.04 s holds two. A component added in the first of them
// starts before the second and hears New.OnPhysicsStep in that same frame; added in the only step
// of a 0.02 s frame, it starts in time for New.OnFrame but waits a frame for its first step.
INSTANTIATE_TEST_SUITE_P(
    Moments, RuntimeLateStartTest,
    ::testing::Values(LateCase{"InAStart",
                               "OnStart",
                               0.02,
                               {"New.OnStart", "New.OnPhysicsStep", "New.OnFrame", "New.OnPhysicsStep", "New.OnFrame"}},
                      LateCase{"InAPhysicsStep",
                               "OnPhysicsStep",
                               0.02,
                               {"New.OnStart", "New.OnFrame", "New.OnPhysicsStep", "New.OnFrame"}},
                      LateCase{"InTheFirstOfTwoPhysicsSteps",
                               "OnPhysicsStep",
                               0.04,
                               {"New.OnStart", "New.OnPhysicsStep", "New.OnFrame", "New.OnPhysicsStep", "New.OnFrame"}},
                      LateCase{"InATriggerReport",
                               "OnOverlapBegin",
                               0.02,
                               {"New.OnStart", "New.OnFrame", "New.OnPhysicsStep", "New.OnFrame"}},
                      LateCase{"InAFrame", "OnFrame", 0.02, {"New.OnStart", "New.OnPhysicsStep", "New.OnFrame"}}),
    Testing::CaseName());

}  // namespace
