/*
 * Checks that cloning an object copies its child hierarchy and stored fields, turns references
 * inside the original into references inside the copy, and runs no moment before the copy is
 * complete. SetUp builds an inactive template whose two parts point at each other and at an object
 * outside it. Tests that need an active template switch it on and then clear the shared `moments`
 * list, so the list holds just what cloning caused.
 */
#include "Platform/Engine/Objects/Internal/ObjectCloner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;

std::vector<std::string> moments;

// A component with stored fields of each kind and one that is not stored.
class Part : public Engine::ScriptComponent {
    ZELVO_CLASS(Part, Engine::ScriptComponent, "Testing")

public:
    static void DescribeClass(Engine::ClassBuilder<Part>& b) {
        b.Field("count", &Part::count, Engine::Access::Public);
        b.Field("target", &Part::target, Engine::Access::Public);
        b.Field("peer", &Part::peer, Engine::Access::Public);
        b.Field("peers", &Part::peers, Engine::Access::Public);
        // Described with private access, and the one field that the copy is expected not to carry
        // over.
        b.Field("_runtimeOnly", &Part::_runtimeOnly, Engine::Access::Private);
    }

    int count = 0;
    std::shared_ptr<SceneObject> target;
    std::shared_ptr<Part> peer;
    std::vector<std::shared_ptr<Part>> peers;
    int _runtimeOnly = 0;

    int RuntimeOnly() const { return _runtimeOnly; }
    void SetRuntimeOnly(int value) { _runtimeOnly = value; }

protected:
    // Writes the peer's name and count as seen at this very moment, so a peer not yet linked or
    // filled in would show in the text.
    void OnCreated() override {
        std::string seen =
            peer ? " peer " + peer->GetSceneObject().Name() + " count " + std::to_string(peer->count) : "";
        moments.push_back("OnCreated " + GetSceneObject().Name() + seen);
    }
    void OnEnabled() override { moments.push_back("OnEnabled " + GetSceneObject().Name()); }
};

class Marker : public Engine::ScriptComponent {
    ZELVO_CLASS(Marker, Engine::ScriptComponent, "Testing")

protected:
    // The extra word tells this line from the one Part writes for the same object.
    void OnEnabled() override { moments.push_back("OnEnabled Marker " + GetSceneObject().Name()); }
};

class ObjectClonerTest : public Testing::EngineTest {
protected:
    // Root (Part, Marker) with child Child (Part); the root's part points at the child and its part.
    void SetUp() override {
        EngineTest::SetUp();
        outside_ = SceneObject::Create("Outside");
        template_ = SceneObject::Create("Root");
        // Switched off before any component is added, so the parts of the template and its child
        // stay unwoken until a test activates it.
        template_->SetActive(false);
        template_->SetLayer(7);
        template_->GetTransform().SetPosition({1, 2, 3});
        child_ = SceneObject::Create("Child");
        child_->GetTransform().SetParent(&template_->GetTransform(), false);
        child_->GetTransform().SetLocalPosition({0, 1, 0});
        rootPart_ = template_->AddComponent<Part>();
        template_->AddComponent<Marker>();
        childPart_ = child_->AddComponent<Part>();
        childPart_->count = 5;
        // Together with the root's `peer` this forms a cycle, which a copy can only reproduce if
        // both parts exist before the links are set.
        childPart_->peer = rootPart_;
        rootPart_->count = 3;
        rootPart_->target = child_;
        rootPart_->peer = childPart_;
        // One entry of each kind: inside the template, null, and outside it. outsidePart_ is
        // assigned within the list.
        rootPart_->peers = {childPart_, nullptr, outsidePart_ = outside_->AddComponent<Part>()};
        rootPart_->SetRuntimeOnly(9);
        // "Outside" is active, so adding its part has already written moments.
        moments.clear();
    }

    std::shared_ptr<SceneObject> outside_, template_, child_;
    std::shared_ptr<Part> rootPart_, childPart_, outsidePart_;
};

TEST_F(ObjectClonerTest, CopiesHierarchyAndStoredFieldsWithReferencesIntoTheCopy) {
    template_->SetActive(true);
    moments.clear();
    const auto copy = Engine::Object::Clone(template_);

    ASSERT_NE(copy, template_);
    EXPECT_EQ(copy->Name(), "Root");
    EXPECT_EQ(copy->Layer(), 7);
    EXPECT_EQ(copy->GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
    ASSERT_EQ(copy->GetTransform().Children().size(), 1u);
    const auto copyChild = copy->GetTransform().Children()[0];
    EXPECT_NE(copyChild, child_);
    EXPECT_EQ(copyChild->Name(), "Child");
    // The parent's (1, 2, 3) plus the local offset (0, 1, 0).
    EXPECT_EQ(copyChild->GetTransform().Position(), (Engine::Vector3{1, 3, 3}));

    ASSERT_EQ(copy->Components().size(), 2u);
    const auto part = copy->GetComponent<Part>();
    const auto childPart = copyChild->GetComponent<Part>();
    ASSERT_TRUE(part && childPart && copy->GetComponent<Marker>());
    EXPECT_EQ(part->count, 3);
    EXPECT_EQ(part->target, copyChild);
    EXPECT_EQ(part->peer, childPart);
    // The inner entry now names the copy's part, the null keeps its place, and the outside part is
    // shared with the original.
    EXPECT_EQ(part->peers, (std::vector<std::shared_ptr<Part>>{childPart, nullptr, outsidePart_}));
    // The template holds 9; the copy has the default instead.
    EXPECT_EQ(part->RuntimeOnly(), 0);
    EXPECT_EQ(childPart->count, 5);
    EXPECT_EQ(childPart->peer, part);
    EXPECT_EQ(&part->GetSceneObject(), copy.get());

    // The original is untouched.
    EXPECT_EQ(rootPart_->peer, childPart_);
    EXPECT_EQ(template_->GetTransform().Children().size(), 1u);
}

TEST_F(ObjectClonerTest, MomentsRunOnlyOnceTheWholeCopyIsBuilt) {
    template_->SetActive(true);
    moments.clear();
    Engine::Object::Clone(template_);
    // Moments go object by object, parent first, and each component is enabled right after it is
    // created. Root's first line already shows the child's count of 5, so fields are filled in
    // before any OnCreated.
    EXPECT_EQ(moments,
              (std::vector<std::string>{"OnCreated Root peer Child count 5", "OnEnabled Root", "OnEnabled Marker Root",
                                        "OnCreated Child peer Root count 3", "OnEnabled Child"}));
}

TEST_F(ObjectClonerTest, InactiveTemplateGivesInactiveCopyWithoutMoments) {
    const auto copy = Engine::Object::Clone(template_);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(moments.empty());
    copy->SetActive(true);
    // The moments held back come on activation: two for each of the two parts and one for the
    // marker.
    EXPECT_EQ(moments.size(), 5u);
}

TEST_F(ObjectClonerTest, CopyOfAChildStandsAtTheTopLevelOfTheActiveScene) {
    template_->SetActive(true);
    Engine::Scenes::LoadScene("Scenes/Next");
    // Gives the original a parent, so that a copy without one shows the parent was not taken over.
    const auto holder = SceneObject::Create("Holder");
    const auto original = SceneObject::Create("Original");
    original->GetTransform().SetParent(&holder->GetTransform(), false);
    const auto copy = Engine::Object::Clone(original);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->GetScene(), &Engine::Scenes::ActiveScene());
    const auto& roots = Engine::Scenes::ActiveScene().RootObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), copy), roots.end());
}

// The copy keeps both flags: the disabled marker writes nothing, and the inactive child does not
// even get OnCreated. Root's part still reads the child's count of 5, so inactive parts are filled
// in too.
TEST_F(ObjectClonerTest, InactiveChildAndDisabledBehaviourStaySo) {
    child_->SetActive(false);
    template_->GetComponent<Marker>()->SetEnabled(false);
    template_->SetActive(true);
    moments.clear();
    const auto copy = Engine::Object::Clone(template_);
    EXPECT_FALSE(copy->GetTransform().Children()[0]->ActiveSelf());
    EXPECT_FALSE(copy->GetComponent<Marker>()->Enabled());
    EXPECT_EQ(moments, (std::vector<std::string>{"OnCreated Root peer Child count 5", "OnEnabled Root"}));
}

TEST_F(ObjectClonerTest, MissingOrDestroyedTemplateIsANullObjectError) {
    EXPECT_THROW(Engine::Object::Clone(nullptr), Engine::NullReferenceException);
    // The pointer is still set here, so Clone has to notice the destroyed state and not just a
    // null.
    Engine::Object::DestroyNow(template_);
    EXPECT_THROW(Engine::Object::Clone(template_), Engine::NullReferenceException);
}

}  // namespace
