/*
 * Checks that the physics step reports exactly the overlaps that begin or end, to both objects
 * concerned and in a fixed order. The Sphere and Box helpers make objects with one collider and
 * one TriggerRecorder, which appends each report to a shared list; Step() runs one fixed step and
 * TakeLines() hands over what arrived since the last call. Tables of cases cover single shapes and
 * the ways a collider can drop out. Two randomised tests compare the engine with a plain check of
 * every pair.
 */
#include <algorithm>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/BoxCollider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// Writes every trigger report and fixed step it sees as "<object> enter|exit <other object>".
class TriggerRecorder : public Engine::ScriptComponent {
    ZELVO_CLASS(TriggerRecorder, Engine::ScriptComponent, "")

public:
    // Shared by all recorders, so the order of reports across different objects can be checked as
    // well.
    static Lines lines;
    // Off by default, which leaves only overlap reports in the list.
    bool logFixedSteps = false;
    bool destroyOwnObjectOnEnter = false;

protected:
    void OnPhysicsStep() override {
        if (logFixedSteps) lines.push_back(GetSceneObject().Name() + " fixed");
    }
    void OnOverlapBegin(Engine::Collider& other) override {
        lines.push_back(GetSceneObject().Name() + " enter " + other.GetSceneObject().Name());
        // The line is written first, so the report is on record before the object goes.
        // GetSceneObjectPtr supplies the shared_ptr that DestroyNow takes.
        if (destroyOwnObjectOnEnter) Engine::Object::DestroyNow(GetSceneObjectPtr());
    }
    void OnOverlapEnd(Engine::Collider& other) override {
        lines.push_back(GetSceneObject().Name() + " exit " + other.GetSceneObject().Name());
    }
};
Lines TriggerRecorder::lines;

// Places the object before the collider is added. The result may be dropped, as many cases below
// do, since the object stays in the scene without it.
std::shared_ptr<SceneObject> Sphere(const std::string& name, Vector3 position, float radius, bool trigger) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto collider = object->AddComponent<Engine::SphereCollider>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(trigger);
    object->AddComponent<TriggerRecorder>();
    return object;
}

// Size is the full edge length, so {2, 2, 2} reaches 1 unit from the centre along each of the
// box's own axes.
std::shared_ptr<SceneObject> Box(const std::string& name, Vector3 position, Vector3 size, bool trigger,
                                 Quaternion rotation = {}) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    auto collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    object->AddComponent<TriggerRecorder>();
    return object;
}

class PhysicsWorldTest : public Testing::EngineTest {
protected:
    // One frame holding exactly one fixed step.
    void Step() { Advance(0.02); }
    // Leaves the list empty, so each comparison covers only the steps since the previous call.
    Lines TakeLines() { return std::exchange(TriggerRecorder::lines, {}); }
};

TEST_F(PhysicsWorldTest, ReportsEachChangeOnceToBothObjects) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    // The centres are 0.5 apart and the radii add up to 1. Only A is a trigger, yet both objects
    // get a report.
    auto b = Sphere("B", {0.5f, 0, 0}, 0.5f, false);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A enter B", "B enter A"}));
    Step();
    Step();
    // A lasting overlap is silent; only its beginning and its end are reported.
    EXPECT_EQ(TakeLines(), Lines{});
    b->GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A exit B", "B exit A"}));
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(PhysicsWorldTest, ReportsFollowTheFixedUpdatesOfTheirStepOnly) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    auto b = Sphere("B", {0.5f, 0, 0}, 0.5f, true);
    a->GetComponent<TriggerRecorder>()->logFixedSteps = true;
    Advance(0.01);  // no fixed step is due yet
    EXPECT_EQ(TakeLines(), Lines{});
    // The two halves add up to 0.02, which makes the step due. The fixed-step moment comes before
    // that step's overlap reports.
    Advance(0.01);
    EXPECT_EQ(TakeLines(), (Lines{"A fixed", "A enter B", "B enter A"}));
}

TEST_F(PhysicsWorldTest, EveryComponentOfTheObjectHearsTheReportEnabledOrNot) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    // A second recorder on A, disabled: both must hear the report, hence the doubled line for A.
    // Being disabled stops frame moments but not overlap reports.
    a->AddComponent<TriggerRecorder>()->SetEnabled(false);
    auto b = Sphere("B", {0, 0, 0}, 0.5f, false);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A enter B", "A enter B", "B enter A"}));
}

TEST_F(PhysicsWorldTest, CollidersOfOneObjectDoNotReportEachOther) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    // The default box and the sphere share a centre and both are triggers, so belonging to the
    // same object is the only reason for silence.
    a->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
}

struct PairCase {
    const char* name;
    // A function rather than ready-made objects, because the cases are built before any fixture's
    // SetUp has run. As a plain function pointer it accepts only lambdas without captures.
    bool (*build)();  // makes objects "A" and "B"; returns whether they should report
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsPairTest : public PhysicsWorldTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PhysicsPairTest, ReportsExactlyTheOverlappingPairsWithATrigger) {
    const bool expected = GetParam().build();
    Step();
    EXPECT_EQ(TakeLines(), expected ? (Lines{"A enter B", "B enter A"}) : Lines{});
}

// At namespace scope so that the lambdas below can use it without capturing it.
const Quaternion kTurned45 = Quaternion::AngleAxis(45, {0, 0, 1});

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsPairTest,
    ::testing::Values(
        PairCase{"SpheresApart",
                 [] {
                     Sphere("A", {0, 0, 0}, 0.5f, true);
                     // 1.01 apart with radii adding up to 1, which is just short of contact.
                     Sphere("B", {1.01f, 0, 0}, 0.5f, true);
                     return false;
                 }},
        PairCase{"SpheresTouching",
                 [] {
                     Sphere("A", {0, 0, 0}, 0.5f, true);
                     // Exactly 1 apart with radii adding up to 1: touching counts as overlapping.
                     // These values are exact in floating point, so rounding does not decide the
                     // case.
                     Sphere("B", {0, 0, 1}, 0.5f, false);
                     return true;
                 }},
        PairCase{"NeitherIsATrigger",
                 [] {
                     Sphere("A", {0, 0, 0}, 0.5f, false);
                     // Complete overlap, so the silence can only come from the lack of a trigger.
                     Sphere("B", {0, 0, 0}, 0.5f, false);
                     return false;
                 }},
        PairCase{"SphereRadiusGrowsWithTheLargestScale",
                 [] {
                     auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
                     // The radius grows by the largest scale in absolute value: 0.5 * 3 = 1.5,
                     // plus B's 0.5 is 2, more than the distance of 1.9. Ignoring the sign
                     // matters, as the largest signed factor is 1 and would leave a gap.
                     a->GetTransform().SetLocalScale({1, -3, 1});
                     Sphere("B", {0, 1.9f, 0}, 0.5f, false);
                     return true;
                 }},
        PairCase{"SphereCentreIsInLocalSpace",
                 [] {
                     auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
                     a->GetComponent<Engine::SphereCollider>()->SetCenter({0, 4, 0});
                     a->GetTransform().SetRotation(Quaternion::AngleAxis(90, {0, 0, 1}));  // centre now at (-4, 0, 0)
                     // With the centre left unrotated at (0, 4, 0) the spheres would be about 5.7
                     // apart, far beyond their combined radius of 0.6.
                     Sphere("B", {-4, 0, 0}, 0.1f, false);
                     return true;
                 }},
        PairCase{"SphereAgainstBoxFace",
                 [] {
                     Box("A", {0, 0, 0}, {2, 2, 2}, false);
                     // The sphere reaches down to x = 1.4 - 0.5 = 0.9, past the box face at x = 1,
                     // although its centre lies outside.
                     Sphere("B", {1.4f, 0, 0}, 0.5f, true);
                     return true;
                 }},
        PairCase{"SphereNearTurnedBoxBoundsOnly",
                 [] {
                     // Inside the box's world bounds, outside the box itself.
                     Box("A", {0, 0, 0}, {2, 2, 2}, false, kTurned45);
                     // The turned box has a face 1 unit from the origin along this diagonal. The
                     // sphere's centre is about 1.7 out, so it misses by about 0.7 - 0.2 = 0.5,
                     // while the bounds reach 1.41 on x and y.
                     Sphere("B", {1.2f, 1.2f, 0}, 0.2f, true);
                     return false;
                 }},
        PairCase{"TurnedBoxesWhoseBoundsMeetOnly",
                 [] {
                     Box("A", {0, 0, 0}, {2, 2, 2}, true, kTurned45);
                     // The centres are about 2.55 apart along the diagonal and each box reaches 1
                     // along it, which leaves a gap. The bounds still meet, since 1.41 + 1.41
                     // exceeds 1.8 on both axes.
                     Box("B", {1.8f, 1.8f, 0}, {2, 2, 2}, false, kTurned45);
                     return false;
                 }},
        PairCase{"TurnedBoxesCrossing",
                 [] {
                     Box("A", {0, 0, 0}, {4, 0.2f, 0.2f}, true, kTurned45);
                     // Two thin bars crossing like an X: neither has a corner inside the other, so
                     // a test that looks only at corners would miss them.
                     Box("B", {0, 0, 0}, {4, 0.2f, 0.2f}, false, Quaternion::AngleAxis(-45, {0, 0, 1}));
                     return true;
                 }},
        PairCase{"ScaledBox",
                 [] {
                     auto a = Box("A", {0, 0, 0}, {1, 1, 1}, true);
                     // Scaling stretches the box to 3 units either side on x, and the sphere
                     // starts at 2.9 - 0.5 = 2.4. Unscaled, the box would end at 0.5.
                     a->GetTransform().SetLocalScale({6, 1, 1});
                     Sphere("B", {2.9f, 0, 0}, 0.5f, false);
                     return true;
                 }}),
    Testing::CaseName());

TEST_F(PhysicsWorldTest, LayerSettingDecidesWhichPairsReport) {
    auto& physics = Engine::Runtime::Get().Physics();
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(30, 30));
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    auto b = Sphere("B", {0, 0, 0}, 0.5f, true);
    a->SetLayer(30);
    b->SetLayer(30);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A enter B", "B enter A"}));

    // Ignoring a layer pair while two colliders overlap ends the overlap, and the next step
    // reports it as an ordinary exit.
    physics.IgnoreLayerCollision(30, 30);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A exit B", "B exit A"}));

    b->SetLayer(7);
    physics.IgnoreLayerCollision(7, 30);
    // The setting is symmetric: it was made for (7, 30) and is read as (30, 7).
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(30, 7));
    Step();
    // The overlap had already ended, so moving B to another ignored pair gives no second exit.
    EXPECT_EQ(TakeLines(), Lines{});

    // Lifting the rule makes the unmoved spheres count as newly overlapping.
    physics.IgnoreLayerCollision(30, 7, false);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"A enter B", "B enter A"}));
    // Layers run from 0 to 31; both the setter and the getter refuse a number outside that range.
    EXPECT_THROW(physics.IgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(physics.GetIgnoreLayerCollision(0, -1), std::out_of_range);
}

struct EndCase {
    const char* name;
    // Takes away the collider of B, or the whole object, while it overlaps A.
    void (*end)(SceneObject& b);
    Lines reports;  // at the step after the end
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsEndTest : public PhysicsWorldTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PhysicsEndTest, EndingACollidersPartEndsItsOverlapsAtTheNextStep) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    auto b = Sphere("B", {0, 0, 0}, 0.5f, false);
    Step();
    // Discards the enter reports, which are not the subject here.
    TakeLines();
    GetParam().end(*b);
    // Nothing is sent at the moment of the change; the exit waits for the next step.
    EXPECT_EQ(TakeLines(), Lines{});
    Step();
    EXPECT_EQ(TakeLines(), GetParam().reports);
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
    // Only A's collider still counts. A collider that is merely disabled, or sits on an inactive
    // object, has left the world just like a destroyed one.
    EXPECT_EQ(Engine::Runtime::Get().Physics().ColliderCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsEndTest,
    ::testing::Values(
        EndCase{"DisableCollider",
                [](SceneObject& b) { b.GetComponent<Engine::SphereCollider>()->SetEnabled(false); },
                {"A exit B", "B exit A"}},
        EndCase{"DeactivateObject", [](SceneObject& b) { b.SetActive(false); }, {"A exit B", "B exit A"}},
        EndCase{"DestroyCollider",
                [](SceneObject& b) { Engine::Object::DestroyNow(b.GetComponent<Engine::SphereCollider>()); },
                {"A exit B", "B exit A"}},
        EndCase{"DestroyObject", [](SceneObject& b) { Engine::Object::DestroyNow(b.SharedFromThis()); }, {"A exit B"}}),
    Testing::CaseName());

TEST_F(PhysicsWorldTest, AHandlerMayDestroyItsOwnObject) {
    auto a = Sphere("A", {0, 0, 0}, 0.5f, true);
    a->GetComponent<TriggerRecorder>()->destroyOwnObjectOnEnter = true;
    auto b = Sphere("B", {0, 0, 0}, 0.5f, false);
    Step();
    // A destroys itself while the step's reports are being delivered, yet B still gets its half,
    // and A's name can still be read for it.
    EXPECT_EQ(TakeLines(), (Lines{"A enter B", "B enter A"}));
    EXPECT_TRUE(Engine::IsNull(a));
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"B exit A"}));
}

// The sweep must find exactly the pairs an exhaustive test finds.
TEST_F(PhysicsWorldTest, BroadPhaseMissesNoPair) {
    // A fixed seed repeats the layout from run to run. Another compiler may draw the function
    // arguments in a different order, which does no harm because the expected count comes from the
    // layout itself.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20, 20);
    std::uniform_real_distribution<float> extent(0.2f, 3);
    std::vector<std::shared_ptr<Engine::Collider>> colliders;
    for (int i = 0; i < 300; ++i) {
        const std::string name = std::to_string(i);
        // A region 40 long on x but only 10 on y and z, dense enough for many overlaps.
        const Vector3 position{place(random), place(random) / 4, place(random) / 4};
        const bool trigger = random() % 2 == 0;
        // About one in three is a turned box. The rotation axis has a fixed z of 1, so it can
        // never be the zero vector.
        auto object = random() % 3 == 0
                          ? Box(name, position, {extent(random), extent(random), extent(random)}, trigger,
                                Quaternion::AngleAxis(place(random) * 9, {place(random), place(random), 1}))
                          : Sphere(name, position, extent(random) / 2, trigger);
        colliders.push_back(object->GetComponent<Engine::Collider>());
    }
    std::size_t expected = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (!colliders[i]->IsTrigger() && !colliders[j]->IsTrigger()) continue;
            // Two lines per pair, one from the single recorder on each object. No object has two
            // colliders here, so no pair needs to be left out for that.
            if (colliders[i]->WorldShape().Overlaps(colliders[j]->WorldShape())) expected += 2;
        }
    }
    // Guards against a layout with so few overlaps that the comparison would prove little.
    ASSERT_GT(expected, 100u);
    Step();
    // In the first step every overlap is new, so the number of enter lines is the whole answer.
    EXPECT_EQ(TakeLines().size(), expected);
}

// Random layouts, moved between steps: every step must report exactly what an exhaustive overlap
// test of every pair gives, in the documented order (exits, then enters, each by pair in the order
// the colliders were made).
struct LayoutCase {
    const char* name;
    Vector3 extent;  // the layout's size; colliders are placed uniformly inside
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsLayoutTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The pairs that must overlap now, by their positions in `colliders_`.
    std::set<std::pair<std::size_t, std::size_t>> Overlapping() const {
        const auto& physics = Engine::Runtime::Get().Physics();
        std::set<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
                const Engine::Collider& a = *colliders_[i];
                const Engine::Collider& b = *colliders_[j];
                if (!a.IsTrigger() && !b.IsTrigger()) continue;
                if (&a.GetSceneObject() == &b.GetSceneObject()) continue;
                if (physics.GetIgnoreLayerCollision(a.GetSceneObject().Layer(), b.GetSceneObject().Layer())) continue;
                if (a.WorldShape().Overlaps(b.WorldShape())) pairs.emplace(i, j);
            }
        }
        return pairs;
    }
    // Writes two lines per pair, the earlier collider's object first. If an object has two
    // colliders that both meet the same other one, its lines appear twice, once for each pair.
    Lines Reports(const std::set<std::pair<std::size_t, std::size_t>>& pairs, const char* change) const {
        Lines lines;
        for (const auto& [i, j] : pairs) {
            const std::string a = colliders_[i]->GetSceneObject().Name();
            const std::string b = colliders_[j]->GetSceneObject().Name();
            lines.push_back(std::string(a).append(change).append(b));
            lines.push_back(std::string(b).append(change).append(a));
        }
        return lines;
    }

    std::vector<std::shared_ptr<Engine::Collider>> colliders_;  // in the order they were made
};

TEST_P(PhysicsLayoutTest, ReportsWhatAnExhaustiveTestFinds) {
    const Vector3 extent = GetParam().extent;
    std::mt19937 random(23);
    std::uniform_real_distribution<float> unit(0, 1);
    auto place = [&] { return Vector3{unit(random) * extent.x, unit(random) * extent.y, unit(random) * extent.z}; };
    std::uniform_real_distribution<float> size(0.2f, 2.5f);
    // Layers are drawn from 0 to 2 below, so this rule silences some pairs that do overlap.
    Engine::Runtime::Get().Physics().IgnoreLayerCollision(1, 2);
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int i = 0; i < 160; ++i) {
        const std::string name = std::to_string(i);
        const bool trigger = random() % 2 == 0;
        auto object = random() % 3 == 0
                          ? Box(name, place(), {size(random), size(random), size(random)}, trigger,
                                Quaternion::AngleAxis(unit(random) * 360, {unit(random), unit(random), 1}))
                          : Sphere(name, place(), size(random) / 2, trigger);
        object->SetLayer(static_cast<int>(random() % 3));
        colliders_.push_back(object->GetComponent<Engine::Collider>());
        // Stored right after the object's first collider and before the next object is made, so
        // positions in colliders_ keep matching the order of creation.
        if (random() % 8 == 0) {  // a second collider of the same object
            auto extra = object->AddComponent<Engine::SphereCollider>();
            extra->SetRadius(size(random) / 2);
            extra->SetIsTrigger(true);
            colliders_.push_back(extra);
        }
        objects.push_back(object);
    }
    // Empty at first, so the first step expects an enter for every overlap and no exits.
    std::set<std::pair<std::size_t, std::size_t>> before;
    std::size_t reported = 0;
    for (int step = 0; step < 6; ++step) {
        // Taken after the latest moves and before the step, so both sides judge the same
        // positions.
        const auto now = Overlapping();
        std::set<std::pair<std::size_t, std::size_t>> ended;
        std::set<std::pair<std::size_t, std::size_t>> started;
        // set_difference needs sorted input, which std::set provides. Pairs only in the old set
        // have ended, those only in the new set have begun, and those in both must go unreported.
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::inserter(ended, ended.end()));
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                            std::inserter(started, started.end()));
        Lines expected = Reports(ended, " exit ");
        const Lines enters = Reports(started, " enter ");
        expected.insert(expected.end(), enters.begin(), enters.end());
        Step();
        // Compares order as well as content. ASSERT stops at the first wrong step, since later
        // steps build on its state.
        ASSERT_EQ(TakeLines(), expected) << "step " << step;
        reported += expected.size();
        before = now;
        for (auto& object : objects) {
            // About half the objects stay put, so some overlaps can last across steps while others
            // begin or end.
            if (random() % 2 == 0) object->GetTransform().SetPosition(place());
        }
    }
    // Makes sure each layout produced enough reports to be a real test.
    EXPECT_GT(reported, 100u);
}

// The corridors stretch along each axis in turn, so a search that sorts along one axis is tried
// both where that axis separates the colliders and where it hardly does. Crowded packs them into a
// small cube where many overlap.
INSTANTIATE_TEST_SUITE_P(Layouts, PhysicsLayoutTest,
                         ::testing::Values(LayoutCase{"Spread", {40, 10, 40}},
                                           LayoutCase{"CorridorAlongX", {400, 2, 2}},
                                           LayoutCase{"CorridorAlongY", {2, 400, 2}},
                                           LayoutCase{"CorridorAlongZ", {2, 2, 400}}, LayoutCase{"Crowded", {6, 6, 6}}),
                         Testing::CaseName());

}  // namespace
