/*
 * Checks how a transform combines its local values with those of its parent, and how SetParent
 * changes both the values and the hierarchy. By default SetParent keeps the world place and
 * recomputes the local values; with false as its second argument it keeps the local values and
 * lets the world place change. The fixture supplies two root objects, Parent and Child, which each
 * test links as it needs. Results are compared within a small tolerance, since rotations go
 * through floating-point arithmetic.
 */
#include "Platform/Engine/Objects/Transform.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// An absolute margin, applied to each component and to the quaternion dot product below.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Same rotation: q and -q both count.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between the two
    // rotations, and the sign tells only q from -q. Within 1e-4 of 1 this lets through a
    // difference of about 1.6 degrees.
    const float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::abs(dot), 1.0f, kTolerance);
}

class TransformTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Parent is created before Child, and the hierarchy test expects the scene's roots in that
        // order.
        parent_ = SceneObject::Create("Parent");
        child_ = SceneObject::Create("Child");
    }
    Engine::Transform& Parent() { return parent_->GetTransform(); }
    Engine::Transform& Child() { return child_->GetTransform(); }

    std::shared_ptr<SceneObject> parent_, child_;
};

TEST_F(TransformTest, WorldPositionAppliesTheParentsScaleRotationAndPosition) {
    Parent().SetLocalPosition({1, 2, 3});
    Parent().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
    Parent().SetLocalScale({2, 2, 2});
    // With false the child keeps its local scale of 1 and so ends at world scale 2; keeping the
    // world place would have shrunk the local scale to 0.5.
    Child().SetParent(&Parent(), false);
    Child().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1,0,0) becomes (2,0,0), then (0,0,-2), and
    // adding (1,2,3) gives (1,2,1).
    ExpectNear(Child().Position(), {1, 2, 1});  // +90° about y turns +x into -z
    ExpectNear(Child().LossyScale(), {2, 2, 2});
    ExpectSameRotation(Child().Rotation(), Quaternion::AngleAxis(90, {0, 1, 0}));
}

TEST_F(TransformTest, SettingTheWorldPositionUnderAParentSolvesTheLocalOne) {
    Parent().SetLocalPosition({1, 2, 3});
    Parent().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
    Parent().SetLocalScale({2, 2, 2});
    Child().SetParent(&Parent(), false);
    Child().SetPosition({1, 2, 1});
    // The same steps undone in reverse: (1,2,1) minus (1,2,3) is (0,0,-2), turned back it is
    // (2,0,0), and halved it is (1,0,0).
    ExpectNear(Child().LocalPosition(), {1, 0, 0});
    ExpectNear(Child().Position(), {1, 2, 1});
}

struct ReparentCase {
    const char* name;
    Vector3 parentPosition;
    // Degrees about the y axis.
    float parentYaw;
    // The cases use one factor for all three axes. Unequal factors would in general shear a
    // rotated child, which no local position, rotation and scale can undo.
    Vector3 parentScale;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepingTheWorldPlaceKeepsPositionRotationAndScale) {
    const ReparentCase& c = GetParam();
    Parent().SetLocalPosition(c.parentPosition);
    Parent().SetLocalRotation(Quaternion::AngleAxis(c.parentYaw, {0, 1, 0}));
    Parent().SetLocalScale(c.parentScale);
    Child().SetLocalPosition({5, -1, 2});
    Child().SetLocalRotation(Quaternion::AngleAxis(30, {1, 0, 0}));
    Child().SetLocalScale({3, 3, 3});

    // Keeps the world place, so the local values are what changes. Under the parent called Scaled
    // the local scale has to become 3 / 2 = 1.5 for the world scale to stay 3.
    Child().SetParent(&Parent());
    ExpectNear(Child().Position(), {5, -1, 2});
    ExpectSameRotation(Child().Rotation(), Quaternion::AngleAxis(30, {1, 0, 0}));
    ExpectNear(Child().LossyScale(), {3, 3, 3});

    Child().SetParent(nullptr);
    // Without a parent, local and world values are the same, so the round trip must return the
    // starting numbers.
    ExpectNear(Child().LocalPosition(), {5, -1, 2});
    ExpectNear(Child().LocalScale(), {3, 3, 3});
}

INSTANTIATE_TEST_SUITE_P(Parents, ReparentTest,
                         ::testing::Values(ReparentCase{"AtOrigin", {0, 0, 0}, 0, {1, 1, 1}},
                                           ReparentCase{"Moved", {10, 0, -4}, 0, {1, 1, 1}},
                                           ReparentCase{"Turned", {1, 2, 3}, 90, {1, 1, 1}},
                                           ReparentCase{"Scaled", {1, 2, 3}, 45, {2, 2, 2}}),
                         Testing::CaseName());

TEST_F(TransformTest, ReparentingWithoutKeepingTheWorldPlaceKeepsTheLocalValues) {
    Parent().SetLocalPosition({10, 0, 0});
    Child().SetLocalPosition({1, 0, 0});
    Child().SetParent(&Parent(), false);
    ExpectNear(Child().LocalPosition(), {1, 0, 0});
    ExpectNear(Child().Position(), {11, 0, 0});
}

TEST_F(TransformTest, HierarchyLinksFollowReparenting) {
    auto& scene = Engine::Scenes::ActiveScene();
    EXPECT_EQ(scene.RootObjects().size(), 2u);
    Child().SetParent(&Parent());
    EXPECT_EQ(Child().Parent(), &Parent());
    ASSERT_EQ(Parent().Children().size(), 1u);
    EXPECT_EQ(Parent().Children()[0], child_);
    EXPECT_EQ(scene.RootObjects(), (std::vector<std::shared_ptr<SceneObject>>{parent_}));
    EXPECT_EQ(&Child().Root(), &Parent());
    EXPECT_TRUE(Child().IsChildOf(Parent()));

    Child().SetParent(nullptr);
    EXPECT_EQ(Child().Parent(), nullptr);
    EXPECT_TRUE(Parent().Children().empty());
    // Child rejoins the roots behind Parent; the comparison depends on order as well as content.
    EXPECT_EQ(scene.RootObjects(), (std::vector<std::shared_ptr<SceneObject>>{parent_, child_}));
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Child().SetParent(&Parent());
    // A cycle would leave neither transform with a root above it. The request is refused before
    // any link changes, as the two checks at the end show.
    EXPECT_THROW(Parent().SetParent(&Child()), std::invalid_argument);
    EXPECT_THROW(Parent().SetParent(&Parent()), std::invalid_argument);
    EXPECT_EQ(Parent().Parent(), nullptr);
    EXPECT_EQ(Child().Parent(), &Parent());
}

}  // namespace
