/*
 * Tests the component that copies center and size between a box collider and a navigation volume
 * on the same object. The fixture builds an object with both companions and gives them different
 * boxes, either as in the editor, where validation fills the component's references, or as in
 * play, where they stay empty. The tests then check copying in each direction, looking references
 * up again, the refusal to destroy a required companion, and the exception thrown when a reference
 * is empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Scripts/Utility/NavMeshVolumeCollider.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Vector3;

struct Box {
    Vector3 center;
    Vector3 size;
    friend bool operator==(const Box&, const Box&) = default;
};

// The two boxes differ in every coordinate of center and size, so a copy that leaves out one value
// is noticed.
const Box kColliderBox{{0, 1, 0}, {2, 2, 4}};
const Box kVolumeBox{{3, 0, -1}, {5, 6, 7}};

class NavMeshVolumeColliderTest : public Testing::EngineTest {
protected:
    // An object made in the editor, so that validation fills the references.
    void MakeInEditor() {
        // Both switches are set before Make, because validation takes place while the component is
        // being added.
        Engine::Application::SetIsEditor(true);
        Engine::Application::SetIsPlaying(false);
        Make();
    }
    void Make() {
        object_ = Engine::SceneObject::Create("Walkway");
        pair_ = object_->AddComponent<NavMeshVolumeCollider>();
        // Only the pair component was added; adding it brings in the collider and the volume that
        // are looked up here.
        collider_ = object_->GetComponent<Engine::BoxCollider>();
        volume_ = object_->GetComponent<Engine::NavMeshModifierVolume>();
        SetCollider(kColliderBox);
        SetVolume(kVolumeBox);
    }
    void SetCollider(Box box) {
        collider_->SetCenter(box.center);
        collider_->SetSize(box.size);
    }
    void SetVolume(Box box) {
        volume_->SetCenter(box.center);
        volume_->SetSize(box.size);
    }
    Box ColliderBox() const { return {collider_->Center(), collider_->Size()}; }
    Box VolumeBox() const { return {volume_->Center(), volume_->Size()}; }

    std::shared_ptr<Engine::SceneObject> object_;
    std::shared_ptr<NavMeshVolumeCollider> pair_;
    // Shared ownership keeps a component readable after it has been destroyed in the engine, which
    // the failure test uses to read its box.
    std::shared_ptr<Engine::BoxCollider> collider_;
    std::shared_ptr<Engine::NavMeshModifierVolume> volume_;
};

TEST_F(NavMeshVolumeColliderTest, AlignVolumeToColliderCopiesTheColliderBoxOnly) {
    MakeInEditor();
    pair_->AlignVolumeToCollider();
    EXPECT_EQ(VolumeBox(), kColliderBox);
    EXPECT_EQ(ColliderBox(), kColliderBox);

    // A later change of the source must not show in the target: the command copies once and sets
    // up no lasting link.
    SetCollider({{9, 9, 9}, {1, 1, 1}});
    EXPECT_EQ(VolumeBox(), kColliderBox);
}

TEST_F(NavMeshVolumeColliderTest, AlignColliderToVolumeCopiesTheVolumeBoxOnly) {
    MakeInEditor();
    pair_->AlignColliderToVolume();
    EXPECT_EQ(ColliderBox(), kVolumeBox);
    EXPECT_EQ(VolumeBox(), kVolumeBox);

    SetVolume({{9, 9, 9}, {1, 1, 1}});
    EXPECT_EQ(ColliderBox(), kVolumeBox);
}

TEST_F(NavMeshVolumeColliderTest, ValidationLooksTheReferencesUpAgain) {
    MakeInEditor();
    // Added before the old collider is destroyed, since the only collider on the object could not
    // be removed while the pair requires it.
    auto replacement = object_->AddComponent<Engine::BoxCollider>();
    Engine::Object::DestroyNow(collider_);  // the replacement stands in for it
    collider_ = replacement;
    SetCollider({{1, 2, 3}, {4, 5, 6}});
    // Without this step the pair would still refer to the destroyed collider, and the command
    // would throw as in the failure test.
    Engine::Editor::Validate(*pair_);
    pair_->AlignVolumeToCollider();
    EXPECT_EQ(VolumeBox(), (Box{{1, 2, 3}, {4, 5, 6}}));
}

// The pair keeps its companions: destroying one alone is refused with an error naming both.
TEST_F(NavMeshVolumeColliderTest, ItsCompanionsStayWhileItIsThere) {
    Make();
    Engine::Object::DestroyNow(collider_);
    Engine::Object::Destroy(volume_);
    // Destroy, unlike DestroyNow, takes effect with the frame, so both refusals are in the log
    // only after it has run.
    RunFrame();
    EXPECT_FALSE(collider_->IsDestroyed());
    EXPECT_FALSE(volume_->IsDestroyed());
    EXPECT_EQ(LogLines(),
              (std::vector<Engine::CapturingLogSink::Line>{
                  {Engine::LogLevel::Error, "Cannot destroy BoxCollider on Walkway: NavMeshVolumeCollider requires it"},
                  {Engine::LogLevel::Error,
                   "Cannot destroy NavMeshModifierVolume on Walkway: NavMeshVolumeCollider requires it"}}));

    ClearLog();
    // With the pair gone nothing requires the collider any more, so it can be destroyed without an
    // error line.
    Engine::Object::DestroyNow(pair_);
    Engine::Object::DestroyNow(collider_);
    EXPECT_TRUE(collider_->IsDestroyed());
    EXPECT_TRUE(LogTexts().empty());
}

enum class Missing { NeverValidated, ColliderDestroyed, VolumeDestroyed };
// Indexed by the value of Missing, so the names must stay in the order of the enumerators.
const char* const kMissingNames[] = {"NeverValidated", "ColliderDestroyed", "VolumeDestroyed"};
void PrintTo(Missing missing, std::ostream* os) { *os << kMissingNames[static_cast<int>(missing)]; }

class NavMeshVolumeColliderFailureTest : public NavMeshVolumeColliderTest,
                                         public ::testing::WithParamInterface<std::tuple<Missing, bool>> {};

TEST_P(NavMeshVolumeColliderFailureTest, CommandWithAnEmptyReferenceThrowsBeforeChangingAnything) {
    const auto [missing, volumeToCollider] = GetParam();
    if (missing == Missing::NeverValidated) {
        Make();  // in play: no editor validation ran
    } else {
        MakeInEditor();
        // A second companion of the kind stands in, so the referenced one may go.
        if (missing == Missing::ColliderDestroyed) {
            object_->AddComponent<Engine::BoxCollider>();
            Engine::Object::DestroyNow(collider_);
        } else {
            object_->AddComponent<Engine::NavMeshModifierVolume>();
            Engine::Object::DestroyNow(volume_);
        }
    }
    // Either command needs both references: it must throw whether the empty one is the box it
    // reads or the box it writes.
    if (volumeToCollider) {
        EXPECT_THROW(pair_->AlignVolumeToCollider(), Engine::NullReferenceException);
    } else {
        EXPECT_THROW(pair_->AlignColliderToVolume(), Engine::NullReferenceException);
    }
    // Read through the fixture's own pointers to the first companions, destroyed or not. An
    // unchanged target shows that nothing was written before the exception.
    EXPECT_EQ(ColliderBox(), kColliderBox);
    EXPECT_EQ(VolumeBox(), kVolumeBox);
}

// Joins the state and the command into a unique name of letters and an underscore, such as
// NeverValidated_AlignVolumeToCollider, as GoogleTest requires for test names.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Missing, bool>>& info) {
    const auto [missing, volumeToCollider] = info.param;
    return std::string(kMissingNames[static_cast<int>(missing)]) +
           (volumeToCollider ? "_AlignVolumeToCollider" : "_AlignColliderToVolume");
}

// Three states times two directions make six cases.
INSTANTIATE_TEST_SUITE_P(Cases, NavMeshVolumeColliderFailureTest,
                         ::testing::Combine(::testing::Values(Missing::NeverValidated, Missing::ColliderDestroyed,
                                                              Missing::VolumeDestroyed),
                                            ::testing::Bool()),
                         CaseName);

}  // namespace
