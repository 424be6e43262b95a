/*
 * Checks that an object carrying the component outlives scene loads while a plain one is
 * destroyed.
 */
#include "Tools/Components/KeepAcrossSceneLoads.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;

using KeepAcrossSceneLoadsTest = Testing::EngineTest;

TEST_F(KeepAcrossSceneLoadsTest, MarkedObjectSurvivesTheNextSceneAndOthersDoNot) {
    const auto kept = SceneObject::Create("Music");
    kept->AddComponent<::Tools::Components::KeepAcrossSceneLoads>();
    const auto plain = SceneObject::Create("Level");
    Engine::Scenes::LoadScene("Scenes/Next");
    EXPECT_TRUE(Engine::IsAlive(kept));
    EXPECT_TRUE(Engine::IsNull(plain));
    // A second load shows that the mark lasts and is not used up by the first.
    Engine::Scenes::LoadScene("Scenes/Last");
    EXPECT_TRUE(Engine::IsAlive(kept));
}

TEST_F(KeepAcrossSceneLoadsTest, ObjectIsMarkedOnlyOnceTheComponentIsCreated) {
    const auto object = SceneObject::Create("Music");
    // While the object is inactive the added component is not yet created, so nothing marks the
    // object and the load destroys it.
    object->SetActive(false);
    object->AddComponent<::Tools::Components::KeepAcrossSceneLoads>();
    Engine::Scenes::LoadScene("Scenes/Next");
    EXPECT_TRUE(Engine::IsNull(object));
}

}  // namespace
