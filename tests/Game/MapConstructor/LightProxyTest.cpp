/*
 * Drives a light proxy through physics steps and checks the colour it writes into the material of
 * the object it serves. Volumes overlapping the proxy are listed in order of entry, the first few
 * are blended, and the result is written when a recompute has been requested. The tests therefore
 * build a scene, step it until quiet, change one thing and step again. To see whether a recompute
 * happened, they put a marker colour into the material and look for it afterwards. Further tests
 * cover following the parent, start-up, destruction and editor drawing.
 */
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "Platform/Engine/Rendering/EditorDrawing.h"
#include "tests/Game/MapConstructor/LightingScene.h"
#include "tests/Support/CaseName.h"

namespace {

using Engine::Color;
using Engine::LightType;
using Engine::Vector3;
using Testing::EditField;
using Testing::ExpectColorNear;
using Testing::ExpectVectorNear;

const Vector3 kServedAt{10, 0, 0};
const Vector3 kFarAway{100, 0, 0};
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kOrange{1, 0.5f, 0, 1};
// Its alpha of 0.5 sets it apart from the blends expected here, which have alpha 1, so finding it
// again means that nothing was written.
const Color kSentinel{0.123f, 0.456f, 0.789f, 0.5f};

class LightProxyTest : public Testing::LightingScene {
protected:
    // The served object at kServedAt with a proxy at its origin, settled after its first steps.
    void MakeSettledScene(int maxVolumes = 3, float fade = 0.65f) {
        // The parent is made first because a proxy without one fails at its start. No step is run
        // by this method itself: tests can still add volumes, then call Settle or Step.
        MakeParent(kServedAt);
        MakeProxy();
        EditField(*proxy_, "_maxVolumes", maxVolumes);
        EditField(*proxy_, "_fade", fade);
    }
    void Settle() { Step(3); }
    // Call this after the last change of material, otherwise the mark stays on the old one and
    // Recomputed() reports a write that never took place.
    void MarkMaterial() { mesh_->GetMaterial()->SetColor(kProperty, kSentinel); }
    bool Recomputed() const { return !(ProxyColor() == kSentinel); }
    Vector3 ProxyPosition() const { return proxy_->GetTransform().Position(); }
};

// Point lights use only the range; the collider radius matters for the other kinds, which are
// built through MakeEditedVolume.
struct VolumeSetup {
    Color color;
    float intensity;
    float distance;  // along x from the proxy
    float range;
    LightType type = LightType::Point;
    float colliderRadius = 0;  // for lights of other kinds
};

struct BlendCase {
    const char* name;
    std::vector<VolumeSetup> volumes;
    int maxVolumes;
    float fade;
    Color expected;
    friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
};

class LightProxyBlendTest : public LightProxyTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(LightProxyBlendTest, WritesTheBlendedColourIntoTheMaterial) {
    const BlendCase& blend = GetParam();
    MakeSettledScene(blend.maxVolumes, blend.fade);
    for (const VolumeSetup& v : blend.volumes) {
        const Vector3 at = kServedAt + Vector3{v.distance, 0, 0};
        if (v.type == LightType::Point) {
            MakePointVolume(at, v.color, v.intensity, v.range);
        } else {
            MakeEditedVolume(v.type, at, v.color, v.intensity, v.range, v.colliderRadius);
        }
    }
    // Settling waits until the whole list exists, so the volumes are all in place before the first
    // step.
    Settle();
    ExpectColorNear(ProxyColor(), blend.expected);
}

// Four white lights of intensity 2 sum to a vector longer than one. Scaled to length one, each
// channel is 1 / sqrt(3), and fade 0.65 leaves 0.35 of it, so the result is about 0.798.
const float kOverRootThree = 1 - 0.35f / std::sqrt(3.0f);

// Fade is clamped to 0..1 at both ends. The weight is squared without clamping, so the spot light
// at distance 6 with range 4 still adds 0.25 / 4 = 0.0625 to green. Ranges of zero or below are
// left out, which also avoids a division by zero. With three slots, the white light in fourth
// place changes nothing; counted, it would bring each channel down to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightProxyBlendTest,
    ::testing::Values(
        BlendCase{"NoVolume", {}, 3, 0.65f, kWhite},
        BlendCase{"OneVolumeAtItsCentre", {{kOrange, 1, 0, 10}}, 3, 0.65f, {0.9125f, 0.95625f, 1, 1}},
        BlendCase{"LongSumScaledToLengthOne",
                  {{kWhite, 2, 0, 10}, {kWhite, 2, 0, 10}, {kWhite, 2, 0, 10}, {kWhite, 2, 0, 10}},
                  4,
                  0.65f,
                  {kOverRootThree, kOverRootThree, kOverRootThree, 1}},
        BlendCase{"FadeOneGivesWhite", {{kOrange, 1, 0, 10}}, 3, 1, kWhite},
        BlendCase{"FadeAboveOneGivesWhite", {{kOrange, 1, 0, 10}}, 3, 1.5f, kWhite},
        BlendCase{"FadeZeroGivesOneMinusSum", {{kOrange, 1, 0, 10}}, 3, 0, {0.75f, 0.875f, 1, 1}},
        BlendCase{"NegativeFadeCountsAsZero", {{kOrange, 1, 0, 10}}, 3, -0.5f, {0.75f, 0.875f, 1, 1}},
        BlendCase{"WeightFallsWithDistance", {{kWhite, 1, 5, 10}}, 3, 0, {0.9375f, 0.9375f, 0.9375f, 1}},
        BlendCase{"OnlyTheFirstMaxVolumesCount",
                  {{kRed, 1, 0, 10}, {kGreen, 1, 0, 10}, {kBlue, 1, 0, 10}, {kWhite, 1, 0, 10}},
                  3,
                  0,
                  {0.75f, 0.75f, 0.75f, 1}},
        BlendCase{"NoVolumeCountsWithMaxZero", {{kOrange, 1, 0, 10}}, 0, 0, kWhite},
        // Edited settings and collider radius; beyond its range the unclamped weight is -0.5.
        BlendCase{"VolumeOfASpotLightKeepsItsEditedSettings",
                  {{kGreen, 1, 6, 4, LightType::Spot, 8}},
                  3,
                  0,
                  {1, 0.9375f, 1, 1}},
        BlendCase{"ZeroRangeContributesNothing",
                  {{kWhite, 1, 0.5f, 0, LightType::Directional, 1}, {kOrange, 1, 0, 10}},
                  3,
                  0,
                  {0.75f, 0.875f, 1, 1}},
        BlendCase{"NegativeRangeContributesNothing", {{kWhite, 1, 0.5f, -2, LightType::Spot, 1}}, 3, 0, kWhite}),
    Testing::CaseName());

// White is made first but enters last, which shows that slots go by order of entry and not of
// creation.
TEST_F(LightProxyTest, FourthToEnterWaitsUntilOneOfTheFirstThreeLeaves) {
    MakeSettledScene(3, 0);
    auto white = MakePointVolume(kFarAway, kWhite, 1, 10);  // made first, enters last
    auto red = MakePointVolume(kFarAway, kRed, 1, 10);
    auto green = MakePointVolume(kFarAway, kGreen, 1, 10);
    auto blue = MakePointVolume(kFarAway, kBlue, 1, 10);
    Settle();
    ExpectColorNear(ProxyColor(), kWhite);

    for (const auto& volume : {red, green, blue}) volume->GetTransform().SetPosition(kServedAt);
    // Two steps are needed: one in which the overlap is reported and one in which the recompute is
    // served.
    Step(2);
    ExpectColorNear(ProxyColor(), {0.75f, 0.75f, 0.75f, 1});

    white->GetTransform().SetPosition(kServedAt);
    Step(2);
    ExpectColorNear(ProxyColor(), {0.75f, 0.75f, 0.75f, 1});

    red->GetTransform().SetPosition(kFarAway);
    Step(2);
    // White moves into the free slot. Red now gets 0.25 from white alone, while green and blue get
    // 0.25 from their own light plus 0.25 from white, hence 0.75, 0.5, 0.5.
    ExpectColorNear(ProxyColor(), {0.75f, 0.5f, 0.5f, 1});
}

TEST_F(LightProxyTest, NoRecomputeWithoutARequest) {
    MakeSettledScene();
    auto volume = MakePointVolume(kServedAt, kOrange, 1, 10);
    Settle();
    MarkMaterial();
    volume->GetTransform().SetPosition(kServedAt + Vector3{0, 3, 0});  // still overlapping: no report
    proxy_->GetTransform().SetPosition(kServedAt + Vector3{0, 0.05f, 0});
    Step(5);
    EXPECT_FALSE(Recomputed());
}

enum class Request { Refresh, ParentMoves, VolumeEnters, VolumeLeaves, MaterialChanges };

struct RequestCase {
    const char* name;
    Request request;
    int quietSteps;  // steps that pass before the recompute: the one that raises the request
    friend void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }
};

class LightProxyRequestTest : public LightProxyTest, public ::testing::WithParamInterface<RequestCase> {};

// A request raised during a step is held for the following one. Refresh is called between steps
// and so has no quiet step, while the other sources are noticed within a step and have one.
TEST_P(LightProxyRequestTest, IsServedAtTheNextStepNeverTheOneThatRaisedIt) {
    MakeSettledScene();
    auto volume = MakePointVolume(kServedAt, kOrange, 1, 10);
    Settle();
    switch (GetParam().request) {
        case Request::Refresh: proxy_->Refresh(); break;
        // Half a unit is well beyond the refresh distance, so the move is sure to be noticed.
        case Request::ParentMoves: parent_->GetTransform().SetPosition(kServedAt + Vector3{0, 0.5f, 0}); break;
        case Request::VolumeEnters: MakePointVolume(kServedAt, kBlue, 1, 10); break;
        case Request::VolumeLeaves: volume->GetTransform().SetPosition(kFarAway); break;
        case Request::MaterialChanges: mesh_->SetSharedMaterial(std::make_shared<Engine::Material>()); break;
    }
    // Marked after the request because MaterialChanges installs a new material, and the mark has
    // to land on that one.
    MarkMaterial();
    for (int step = 0; step < GetParam().quietSteps; ++step) {
        Step();
        EXPECT_FALSE(Recomputed());
    }
    Step();
    EXPECT_TRUE(Recomputed());
}

INSTANTIATE_TEST_SUITE_P(Sources, LightProxyRequestTest,
                         ::testing::Values(RequestCase{"RefreshBetweenSteps", Request::Refresh, 0},
                                           RequestCase{"ParentMoves", Request::ParentMoves, 1},
                                           RequestCase{"VolumeEnters", Request::VolumeEnters, 1},
                                           RequestCase{"VolumeLeaves", Request::VolumeLeaves, 1},
                                           RequestCase{"MaterialChanges", Request::MaterialChanges, 1}),
                         Testing::CaseName());

struct MoveCase {
    const char* name;
    float rise;
    bool moves;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class LightProxyMoveTest : public LightProxyTest, public ::testing::WithParamInterface<MoveCase> {};

// The comparison is strict: a rise of 0.1 leaves the proxy in place and 0.11 moves it. Only y
// changes, so the gap is the rise alone.
TEST_P(LightProxyMoveTest, MovesOnlyFartherThanTheRefreshDistance) {
    MakeSettledScene();
    MakePointVolume(kServedAt, kOrange, 1, 10);
    Settle();
    MarkMaterial();
    const Vector3 target{kServedAt.x, GetParam().rise, 0};
    parent_->GetTransform().SetPosition(target);
    Step();
    EXPECT_EQ(ProxyPosition(), GetParam().moves ? target : kServedAt);
    // The step that moves the proxy does not recolour yet; that comes with the next one, and only
    // if the proxy moved.
    EXPECT_FALSE(Recomputed());
    Step();
    EXPECT_EQ(Recomputed(), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Distances, LightProxyMoveTest,
                         ::testing::Values(MoveCase{"ExactlyTheDistance", 0.1f, false},
                                           MoveCase{"JustBeyond", 0.11f, true}),
                         Testing::CaseName());

struct PoseCase {
    const char* name;
    Engine::Quaternion rotation;
    Vector3 scale;
    friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
};

class LightProxyPoseTest : public LightProxyTest, public ::testing::WithParamInterface<PoseCase> {};

// The proxy's offset is added to the parent's position as it stands, giving (5, 1, 0) in each
// pose. If rotation were applied, the half turn about z would give (5, -1, 0).
TEST_P(LightProxyPoseTest, OffsetIgnoresTheParentsRotationAndScale) {
    MakeParent({5, 0, 0});
    // The pose is set before the proxy is attached, so the proxy begins under an already turned
    // and scaled parent.
    parent_->GetTransform().SetRotation(GetParam().rotation);
    parent_->GetTransform().SetLocalScale(GetParam().scale);
    MakeProxy({0, 1, 0});
    Step();
    ExpectVectorNear(ProxyPosition(), {5, 1, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Poses, LightProxyPoseTest,
    ::testing::Values(PoseCase{"QuarterTurnAboutX", Engine::Quaternion::AngleAxis(90, {1, 0, 0}), {1, 1, 1}},
                      PoseCase{"HalfTurnAboutZ", Engine::Quaternion::AngleAxis(180, {0, 0, 1}), {1, 1, 1}},
                      PoseCase{"SkewAxisAndScaled", Engine::Quaternion::AngleAxis(37, {1, 2, 3}), {2, 3, 4}}),
    Testing::CaseName());

// The half turn about y puts the attached proxy at x = -0.05, whereas the target without rotation
// is x = 0.05. Three steps leave it where it was; moving the parent to x = 1 makes the target
// 1.05, and the next step takes the proxy there.
TEST_F(LightProxyTest, StaysWhereDetachedWhileTheTargetIsNearTheOrigin) {
    MakeParent({0, 0, 0});
    parent_->GetTransform().SetRotation(Engine::Quaternion::AngleAxis(180, {0, 1, 0}));
    MakeProxy({0.05f, 0, 0});
    Step(3);
    ExpectVectorNear(ProxyPosition(), {-0.05f, 0, 0});
    parent_->GetTransform().SetPosition({1, 0, 0});
    Step();
    ExpectVectorNear(ProxyPosition(), {1.05f, 0, 0});
}

// No request is made inside the loop, yet each step overwrites both markers. This differs from
// NoRecomputeWithoutARequest, where the default parent keeps its marker over five steps.
TEST_F(LightProxyTest, BothRenderersGetTheColourAndEveryStepRecomputes) {
    MakeParent(kServedAt, true, true);
    MakeProxy();
    MakePointVolume(kServedAt, kOrange, 1, 10);
    Settle();
    const Color expected{0.9125f, 0.95625f, 1, 1};
    for (int step = 0; step < 3; ++step) {
        mesh_->GetMaterial()->SetColor(kProperty, kSentinel);
        skinned_->GetMaterial()->SetColor(kProperty, kSentinel);
        Step();
        ExpectColorNear(mesh_->GetMaterial()->GetColor(kProperty), expected);
        ExpectColorNear(skinned_->GetMaterial()->GetColor(kProperty), expected);
    }
}

TEST_F(LightProxyTest, DestroyingTheParentDestroysTheProxyAtTheNextPhysicsStep) {
    MakeSettledScene();
    Settle();
    Engine::Object::DestroyNow(parent_);
    Advance(0.01);  // a frame without a fixed step
    EXPECT_FALSE(Engine::IsNull(proxy_->GetSceneObjectPtr()));
    // The second 0.01 completes a fixed step of 0.02, and only then does the proxy notice that its
    // parent is gone.
    Advance(0.01);
    EXPECT_TRUE(Engine::IsNull(proxy_->GetSceneObjectPtr()));
}

TEST_F(LightProxyTest, WithoutAParentStartFailsAfterItsOwnSetUpAndTheProxyDestroysItself) {
    MakeProxy();
    // These pointers are taken before the step so that the components can still be inspected once
    // the proxy has destroyed itself.
    const auto object = proxy_->GetSceneObjectPtr();
    const auto collider = object->GetComponent<Engine::SphereCollider>();
    const auto body = object->GetComponent<Engine::Rigidbody>();
    Step();
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{
                              {Engine::LogLevel::Error, "Object reference not set to an instance of an object"}}));
    // The collider, body and layer are already configured, so the failure comes after that part of
    // the start-up and not before it.
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->Radius(), 0.01f);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(object->Layer(), 30);
    // The pointer still refers to the object; IsNull reports that the object has been destroyed.
    EXPECT_TRUE(Engine::IsNull(object));
}

// Runs `spawn` once, from its first physics step.
class StepSpawner final : public Engine::ScriptComponent {
    ZELVO_CLASS(StepSpawner, Engine::ScriptComponent, "")

public:
    std::function<void()> spawn;

protected:
    void OnPhysicsStep() override {
        // Emptying spawn before the call makes it run once, even if the callback leads back here,
        // and keeps the function alive as a temporary while it runs.
        if (spawn) std::exchange(spawn, nullptr)();
    }
};

TEST_F(LightProxyTest, AProxyCreatedInAPhysicsStepStartsBeforeItsOwnFirstStep) {
    // The spawner runs inside a physics step, so the parent and the proxy come into being in the
    // middle of a frame.
    Engine::SceneObject::Create("Spawner")->AddComponent<StepSpawner>()->spawn = [this] {
        MakeParent(kServedAt);
        MakeProxy({0, 1, 0});
    };
    Advance(0.04);  // two physics steps in one frame: the proxy's first comes right after its creation
    // Stops here if the spawner never ran, since the checks below dereference proxy_.
    ASSERT_NE(proxy_, nullptr);
    EXPECT_FALSE(Engine::IsNull(proxy_->GetSceneObjectPtr()));
    // Being detached and at its offset from the parent shows that start-up ran before the second
    // step; the empty log shows that it ran without an error.
    EXPECT_EQ(proxy_->GetTransform().Parent(), nullptr);
    ExpectVectorNear(ProxyPosition(), kServedAt + Vector3{0, 1, 0});
    EXPECT_EQ(LogLines(), std::vector<Engine::CapturingLogSink::Line>{});
}

TEST_F(LightProxyTest, StartMakesATinyKinematicTriggerOnTheLightLayer) {
    MakeSettledScene();
    auto collider = proxy_->GetComponent<Engine::SphereCollider>();
    auto body = proxy_->GetComponent<Engine::Rigidbody>();
    Step();
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->Radius(), 0.01f);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(proxy_->GetSceneObject().Layer(), 30);
    EXPECT_EQ(proxy_->GetTransform().Parent(), nullptr);
    // Detachment is checked from both ends: the proxy has no parent and the parent no longer lists
    // a child.
    EXPECT_EQ(parent_->GetTransform().Children().size(), 0u);
}

// With a single slot, red hides blue. Destroying red raises no request, so its colour stays until
// Refresh; the recompute then drops the dead entry and blue takes the slot.
TEST_F(LightProxyTest, DestroyedVolumeLeavesTheListAtTheNextRecompute) {
    MakeSettledScene(1, 0);
    auto red = MakePointVolume(kServedAt, kRed, 1, 10);
    MakePointVolume(kServedAt, kBlue, 1, 10);
    Settle();
    ExpectColorNear(ProxyColor(), {0.75f, 1, 1, 1});
    Engine::Object::DestroyNow(red->GetSceneObjectPtr());
    Step(3);  // the volume's own end of overlap is never heard: nothing asks for a recompute
    ExpectColorNear(ProxyColor(), {0.75f, 1, 1, 1});
    proxy_->Refresh();
    Step();
    ExpectColorNear(ProxyColor(), {1, 1, 0.75f, 1});
}

// A second entry for red would lower its channel to 0.5 instead of 0.75. Removing red twice must
// be harmless, with the second call finding nothing and green left in place.
TEST_F(LightProxyTest, AddVolumeKeepsOneEntryPerVolume) {
    MakeSettledScene(3, 0);
    auto red = MakePointVolume(kServedAt, kRed, 1, 10);
    auto green = MakePointVolume(kServedAt, kGreen, 1, 10);
    Settle();
    proxy_->AddVolume(red);
    proxy_->Refresh();
    Step();
    ExpectColorNear(ProxyColor(), {0.75f, 0.75f, 1, 1});
    proxy_->RemoveVolume(red);
    proxy_->RemoveVolume(red);
    proxy_->Refresh();
    Step();
    ExpectColorNear(ProxyColor(), {1, 0.75f, 1, 1});
}

// Each counted volume is drawn at its own centre with its range as radius, and the alpha is
// distance / range: 1 / 10, 2 / 4 and 3 / 6. White is the fourth to be made and is not drawn, as
// only three count.
TEST_F(LightProxyTest, SelectedProxyDrawsTheVolumesThatCount) {
    Engine::Application::SetIsEditor(true);
    auto drawing = std::make_shared<Engine::RecordingEditorDrawingSink>();
    Engine::EditorDrawing::SetSink(drawing);
    MakeSettledScene(3);
    MakePointVolume(kServedAt + Vector3{1, 0, 0}, kRed, 1, 10);
    MakePointVolume(kServedAt + Vector3{0, 2, 0}, kGreen, 1, 4);
    MakePointVolume(kServedAt + Vector3{0, 0, 3}, kBlue, 1, 6);
    MakePointVolume(kServedAt, kWhite, 1, 10);
    Settle();
    Engine::Editor::DrawEditorView(*proxy_);
    // Removed before the checks, so a failing assertion cannot leave the recording sink installed.
    Engine::EditorDrawing::SetSink(nullptr);

    const std::vector<Engine::RecordingEditorDrawingSink::WireSphere> expected{
        {{1, 0, 0, 0.1f}, {11, 0, 0}, 10}, {{0, 1, 0, 0.5f}, {10, 2, 0}, 4}, {{0, 0, 1, 0.5f}, {10, 0, 3}, 6}};
    const auto& drawn = drawing->WireSpheres();
    // A fatal check, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        ExpectColorNear(drawn[i].color, expected[i].color);
        ExpectVectorNear(drawn[i].center, expected[i].center);
        EXPECT_EQ(drawn[i].radius, expected[i].radius);
    }
}

}  // namespace
