/*
 * Checks where new objects live and what a scene load destroys. Objects go to the active scene,
 * and a load destroys them unless they belong to the persistent scene, through DontDestroyOnLoad
 * or by being parented under an object already there. The tests go through the static SceneManager
 * and start from an untitled scene.
 */
#include "Platform/Engine/Scene.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;

// Kept outside the component, which is gone by the time the test asks. Nothing here sets it back,
// so the expected 1 relies on a single test adding Counted.
int destroyedMoments = 0;

class Counted final : public Engine::ScriptComponent {
    ZELVO_CLASS(Counted, Engine::ScriptComponent, "")

protected:
    void OnDestroy() override { ++destroyedMoments; }
};

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, StartsInAnUntitledSceneAndNewObjectsGoToTheActiveScene) {
    EXPECT_EQ(SceneManager::ActiveScene().Path(), "");
    SceneManager::LoadScene("Scenes/Main");
    EXPECT_EQ(SceneManager::ActiveScene().Path(), "Scenes/Main");
    auto object = GameObject::Create("A");
    EXPECT_EQ(object->GetScene(), &SceneManager::ActiveScene());
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects(), (std::vector<std::shared_ptr<GameObject>>{object}));
}

TEST_F(SceneTest, LoadingDestroysEverythingButWhatIsMarkedToSurvive) {
    auto doomed = GameObject::Create("Doomed");
    auto doomedChild = GameObject::Create("DoomedChild");
    doomedChild->GetTransform().SetParent(&doomed->GetTransform());
    doomedChild->AddComponent<Counted>();
    auto kept = GameObject::Create("Kept");
    auto keptChild = GameObject::Create("KeptChild");
    keptChild->GetTransform().SetParent(&kept->GetTransform());
    keptChild->AddComponent<Counted>();
    SceneManager::DontDestroyOnLoad(*keptChild);  // marks its top-level object

    SceneManager::LoadScene("Scenes/Next");
    // The local pointer still refers to the object, so a destroyed one is told by IsNull and not
    // by comparing with nullptr.
    EXPECT_TRUE(Engine::IsNull(doomed));
    EXPECT_TRUE(Engine::IsNull(doomedChild));
    // Two Counted components exist, one in each family; 1 means the doomed one was told and the
    // kept one was not.
    EXPECT_EQ(destroyedMoments, 1);
    EXPECT_FALSE(Engine::IsNull(kept));
    EXPECT_FALSE(Engine::IsNull(keptChild));
    EXPECT_EQ(keptChild->GetTransform().Parent(), &kept->GetTransform());
    EXPECT_EQ(kept->GetScene(), &SceneManager::PersistentScene());
    EXPECT_EQ(keptChild->GetScene(), &SceneManager::PersistentScene());
    EXPECT_TRUE(SceneManager::ActiveScene().RootObjects().empty());

    SceneManager::LoadScene("Scenes/Third");
    EXPECT_FALSE(Engine::IsNull(kept));
}

TEST_F(SceneTest, ObjectParentedUnderAPersistentOneSurvivesToo) {
    auto kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(*kept);
    auto later = GameObject::Create("Later");
    later->GetTransform().SetParent(&kept->GetTransform());
    // The move happens at parenting, before any load.
    EXPECT_EQ(later->GetScene(), &SceneManager::PersistentScene());
    SceneManager::LoadScene("Scenes/Next");
    EXPECT_FALSE(Engine::IsNull(later));
}

}  // namespace
