#include "Tools/Components/KeepAcrossSceneLoads.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::GameObject;

using KeepAcrossSceneLoadsTest = Testing::EngineTest;

TEST_F(KeepAcrossSceneLoadsTest, MarkedObjectSurvivesTheNextSceneAndOthersDoNot) {
    const auto kept = GameObject::Create("Music");
    kept->AddComponent<::Tools::Components::KeepAcrossSceneLoads>();
    const auto plain = GameObject::Create("Level");
    Engine::SceneManager::LoadScene("Scenes/Next");
    EXPECT_TRUE(Engine::IsAlive(kept));
    EXPECT_TRUE(Engine::IsNull(plain));
    Engine::SceneManager::LoadScene("Scenes/Last");
    EXPECT_TRUE(Engine::IsAlive(kept));
}

TEST_F(KeepAcrossSceneLoadsTest, ObjectIsMarkedOnlyOnceTheComponentIsCreated) {
    const auto object = GameObject::Create("Music");
    object->SetActive(false);
    object->AddComponent<::Tools::Components::KeepAcrossSceneLoads>();
    Engine::SceneManager::LoadScene("Scenes/Next");
    EXPECT_TRUE(Engine::IsNull(object));
}

}  // namespace
