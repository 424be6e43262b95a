#include "Tools/Utils/TransformUtils.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::GameObject;
using Zelvo::Tools::Utils::TransformUtils;

class TransformUtilsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::LoadScene("Scenes/Main");
        a_ = GameObject::Create("A");
        b_ = GameObject::Create("B");
        c_ = GameObject::Create("C");
        b_->GetTransform().SetParent(&a_->GetTransform());
        c_->GetTransform().SetParent(&b_->GetTransform());
    }
    std::shared_ptr<GameObject> a_, b_, c_;
};

TEST_F(TransformUtilsTest, NamesFromTheTopLevelObjectDownWithoutTheScene) {
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "A/B/C");
    EXPECT_EQ(TransformUtils::GetPath(&a_->GetTransform()), "A");
}

TEST_F(TransformUtilsTest, NoObjectOrADestroyedOneIsNull) {
    EXPECT_EQ(TransformUtils::GetPath(nullptr), "null");
    Engine::Object::DestroyImmediate(c_);
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "null");
}

TEST_F(TransformUtilsTest, NamesAreTakenAsTheyAre) {
    b_->SetName("x/y");
    c_->SetName("");
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "A/x/y/");
}

}  // namespace
