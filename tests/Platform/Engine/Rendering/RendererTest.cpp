/*
 * Checks the material a renderer keeps for itself: GetMaterial copies the shared one at first
 * access, then returns that copy until another shared material is set. One template runs the steps
 * for two renderer classes, and a last test covers a renderer without a shared material.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "tests/Support/EngineTest.h"

namespace {

using RendererTest = Testing::EngineTest;

template <class R>
void ExpectOwnMaterialMadeAtFirstAccess() {
    auto shared = std::make_shared<Engine::Material>();
    shared->SetName("Stone");
    shared->SetColor("_Tint", {0.5f, 0.25f, 1, 1});
    auto renderer = Engine::SceneObject::Create("Rock")->AddComponent<R>();
    renderer->SetSharedMaterial(shared);

    const auto own = renderer->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Stone (Instance)");
    EXPECT_EQ(own->GetColor("_Tint"), (Engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(renderer->GetMaterial(), own);

    // The copy must be independent, so painting it black leaves the shared tint at 0.5, 0.25, 1.
    own->SetColor("_Tint", {0, 0, 0, 1});
    EXPECT_EQ(shared->GetColor("_Tint"), (Engine::Color{0.5f, 0.25f, 1, 1}));

    auto other = std::make_shared<Engine::Material>();
    // A new shared material drops the old copy; the next access makes another.
    renderer->SetSharedMaterial(other);
    EXPECT_NE(renderer->GetMaterial(), own);
    EXPECT_NE(renderer->GetMaterial(), other);
}

TEST_F(RendererTest, OwnMaterialIsACopyOfTheSharedOneMadeAtFirstAccess) {
    ExpectOwnMaterialMadeAtFirstAccess<Engine::MeshRenderer>();
    ExpectOwnMaterialMadeAtFirstAccess<Engine::SkinnedMeshRenderer>();
}

TEST_F(RendererTest, WithoutASharedMaterialTheOwnOneStartsBlank) {
    auto renderer = Engine::SceneObject::Create("Rock")->AddComponent<Engine::MeshRenderer>();
    const auto own = renderer->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->HasColor("_ProxyColor"));
    // An absent color reads as a default Color, so HasColor is what tells the two apart.
    EXPECT_EQ(own->GetColor("_ProxyColor"), Engine::Color{});
}

}  // namespace
