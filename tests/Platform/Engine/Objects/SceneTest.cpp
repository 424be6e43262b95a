/*
 * Checks which scene an object belongs to and what a scene load does to it. New objects go to the
 * active scene, and Scenes::LoadScene destroys that scene's objects, while those moved to the
 * persistent scene live on. Counted raises a counter when destroyed, which shows that a load
 * really runs the destruction moment and spares the kept objects.
 */
#include "Platform/Engine/Objects/Scene.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Engine::Scenes;

int destroyedMoments = 0;

class Counted final : public Engine::ScriptComponent {
    ZELVO_CLASS(Counted, Engine::ScriptComponent, "")

protected:
    void OnDestroyed() override { ++destroyedMoments; }
};

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, StartsInAnUntitledSceneAndNewObjectsGoToTheActiveScene) {
    EXPECT_EQ(Scenes::ActiveScene().Path(), "");
    Scenes::LoadScene("Scenes/Main");
    EXPECT_EQ(Scenes::ActiveScene().Path(), "Scenes/Main");
    auto object = SceneObject::Create("A");
    EXPECT_EQ(object->GetScene(), &Scenes::ActiveScene());
    EXPECT_EQ(Scenes::ActiveScene().RootObjects(), (std::vector<std::shared_ptr<SceneObject>>{object}));
}

TEST_F(SceneTest, LoadingDestroysEverythingButWhatIsMarkedToSurvive) {
    auto doomed = SceneObject::Create("Doomed");
    auto doomedChild = SceneObject::Create("DoomedChild");
    doomedChild->GetTransform().SetParent(&doomed->GetTransform());
    doomedChild->AddComponent<Counted>();
    auto kept = SceneObject::Create("Kept");
    auto keptChild = SceneObject::Create("KeptChild");
    keptChild->GetTransform().SetParent(&kept->GetTransform());
    keptChild->AddComponent<Counted>();
    // Marking a child must carry its parent along, otherwise the load would destroy Kept and break
    // the link checked below.
    Scenes::KeepAcrossLoads(*keptChild);  // marks its top-level object

    Scenes::LoadScene("Scenes/Next");
    EXPECT_TRUE(Engine::IsNull(doomed));
    EXPECT_TRUE(Engine::IsNull(doomedChild));
    // Both children carry a Counted; only the doomed one may add to the count.
    EXPECT_EQ(destroyedMoments, 1);
    EXPECT_FALSE(Engine::IsNull(kept));
    EXPECT_FALSE(Engine::IsNull(keptChild));
    EXPECT_EQ(keptChild->GetTransform().Parent(), &kept->GetTransform());
    EXPECT_EQ(kept->GetScene(), &Scenes::PersistentScene());
    EXPECT_EQ(keptChild->GetScene(), &Scenes::PersistentScene());
    // Survivors are listed under the persistent scene, so the freshly loaded scene starts without
    // roots.
    EXPECT_TRUE(Scenes::ActiveScene().RootObjects().empty());

    // The mark is not used up by one load.
    Scenes::LoadScene("Scenes/Third");
    EXPECT_FALSE(Engine::IsNull(kept));
}

TEST_F(SceneTest, ObjectParentedUnderAPersistentOneSurvivesToo) {
    auto kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);
    auto later = SceneObject::Create("Later");
    later->GetTransform().SetParent(&kept->GetTransform());
    // The scene changes as soon as the parent is set, without a separate KeepAcrossLoads call for
    // the child.
    EXPECT_EQ(later->GetScene(), &Scenes::PersistentScene());
    Scenes::LoadScene("Scenes/Next");
    EXPECT_FALSE(Engine::IsNull(later));
}

}  // namespace
