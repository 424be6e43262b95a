/*
 * Checks the path text built from an object's name and those of its parents, joined with slashes,
 * on a chain of three objects.
 */
#include "Tools/Utils/TransformUtils.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Zelvo::Tools::Utils::TransformUtils;

class TransformUtilsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before a scene is loaded and objects are created in
        // it.
        EngineTest::SetUp();
        Engine::Scenes::LoadScene("Scenes/Main");
        a_ = SceneObject::Create("A");
        b_ = SceneObject::Create("B");
        c_ = SceneObject::Create("C");
        b_->GetTransform().SetParent(&a_->GetTransform());
        c_->GetTransform().SetParent(&b_->GetTransform());
    }
    std::shared_ptr<SceneObject> a_, b_, c_;
};

TEST_F(TransformUtilsTest, NamesFromTheTopLevelObjectDownWithoutTheScene) {
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "A/B/C");
    EXPECT_EQ(TransformUtils::GetPath(&a_->GetTransform()), "A");
}

TEST_F(TransformUtilsTest, NoObjectOrADestroyedOneIsNull) {
    EXPECT_EQ(TransformUtils::GetPath(nullptr), "null");
    Engine::Object::DestroyNow(c_);
    // The shared pointer keeps the destroyed object's memory, so its transform can still be asked
    // for.
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "null");
}

TEST_F(TransformUtilsTest, NamesAreTakenAsTheyAre) {
    b_->SetName("x/y");
    c_->SetName("");
    // Names are not escaped: "A", "x/y" and an empty name give "A/x/y/", so a path cannot be split
    // back into names reliably.
    EXPECT_EQ(TransformUtils::GetPath(&c_->GetTransform()), "A/x/y/");
}

}  // namespace
