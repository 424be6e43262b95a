/*
 * Checks a component singleton that makes its own scene object when first asked for, keeps it
 * through scene loads and replaces it once it has been destroyed. The tests reach it through
 * Instance() and then count root objects by name, so a second host object would show up as a wrong
 * count. A component that already sits in a scene is taken as the instance instead.
 */
#include "Tools/Singleton/PersistentComponentSingleton.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Tools::Singleton::PersistentComponentSingleton;

class Routines final : public PersistentComponentSingleton<Routines> {
    ZELVO_CLASS(Routines, PersistentComponentSingleton<Routines>, "Zelvo::Tools::Routines")
};

class PersistentComponentSingletonTest : public Testing::EngineTest {
protected:
    static std::size_t ObjectsNamed(const Engine::Scene& scene, const std::string& name) {
        std::size_t count = 0;
        for (const auto& root : scene.RootObjects()) count += root->Name() == name ? 1 : 0;
        return count;
    }
    // Adds up both scenes because the object may sit in either one. An expected count of 1
    // therefore holds wherever the singleton keeps it, and also rules out a copy left behind in
    // the other scene.
    static std::size_t AllNamed(const std::string& name) {
        return ObjectsNamed(Engine::Scenes::ActiveScene(), name) +
               ObjectsNamed(Engine::Scenes::PersistentScene(), name);
    }
};

TEST_F(PersistentComponentSingletonTest, FirstAccessCreatesOneNamedObjectThatSurvivesSceneLoads) {
    auto routines = Routines::Instance();
    ASSERT_NE(routines, nullptr);
    EXPECT_EQ(routines->GetSceneObject().Name(), "Routines");
    EXPECT_EQ(routines->GetSceneObject().GetComponents<Routines>().size(), 1u);
    EXPECT_EQ(AllNamed("Routines"), 1u);

    Engine::Scenes::LoadScene("Scenes/Next");
    EXPECT_FALSE(routines->IsDestroyed());
    EXPECT_EQ(Routines::Instance(), routines);
    EXPECT_EQ(AllNamed("Routines"), 1u);
}

TEST_F(PersistentComponentSingletonTest, DestroyedInstanceIsReplacedByAFreshObject) {
    auto first = Routines::Instance();
    Engine::Object::DestroyNow(first->GetSceneObjectPtr());
    auto second = Routines::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(AllNamed("Routines"), 1u);
}

TEST_F(PersistentComponentSingletonTest, ComponentPlacedByHandIsTheInstanceAndSurvives) {
    auto placed = Engine::SceneObject::Create("Services")->AddComponent<Routines>();
    EXPECT_EQ(Routines::Instance(), placed);
    // The component sits on "Services", so no object named after the class was made.
    EXPECT_EQ(AllNamed("Routines"), 0u);
    Engine::Scenes::LoadScene("Scenes/Next");
    EXPECT_FALSE(placed->IsDestroyed());
    EXPECT_EQ(Routines::Instance(), placed);
}

}  // namespace
