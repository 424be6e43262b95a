#include "Tools/Log/Log.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "tests/Support/EngineTest.h"

namespace {

class Probe : public Engine::ScriptComponent {
    ZELVO_CLASS(Probe, Engine::ScriptComponent, "Game")
};

using LogSmokeTest = Testing::EngineTest;

TEST_F(LogSmokeTest, ComponentSenderIsDescribedWithSceneAndHierarchy) {
    Engine::SceneManager::LoadScene("Scenes/Main");
    auto root = Engine::GameObject::Create("Root");
    auto child = Engine::GameObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    auto probe = child->AddComponent<Probe>();
    Zelvo::Tools::Log::Log::Info(probe.get(), "M");
    ASSERT_EQ(LogTexts().size(), 1u);
    EXPECT_EQ(LogTexts()[0], "[Probe] M\nat Scenes/Main/Root/Child");
}

}  // namespace
