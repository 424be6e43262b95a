/*
 * Checks where a light volume gets its colour, intensity and range: from the Light beside it when
 * that is a point light, and from its own edited fields for spot and directional lights. Each test
 * sets its objects up first and then calls Step, because the volume takes the values over when it
 * starts. What it holds afterwards is compared, along with the collider's radius and the object's
 * layer.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Physics/SphereCollider.h"
#include "tests/Game/MapConstructor/LightingScene.h"
#include "tests/Support/CaseName.h"

namespace {

using Engine::Color;
using Engine::LightType;
using Testing::ColorJson;
using Testing::EditField;

using LightVolumeTest = Testing::LightingScene;

TEST_F(LightVolumeTest, PointLightHandsItsSettingsToTheVolumeOnceAtStart) {
    auto volume = MakePointVolume({0, 0, 0}, {0.2f, 0.4f, 0.6f, 0.8f}, 3, 7);
    auto light = volume->GetComponent<Engine::Light>();
    auto collider = volume->GetComponent<Engine::SphereCollider>();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(collider, nullptr);
    // The Light already has range 7 here, but the volume reads 0 until the first step starts it.
    EXPECT_EQ(volume->Range(), 0);

    Step();
    EXPECT_EQ(volume->Color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(volume->Intensity(), 3);
    EXPECT_EQ(volume->Range(), 7);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->Radius(), 7);
    EXPECT_EQ(volume->GetSceneObject().Layer(), 30);

    // Three new values on the Light and two more steps change nothing, so the copy is made once
    // and not refreshed per frame.
    light->SetColor({1, 1, 1, 1});
    light->SetIntensity(9);
    light->SetRange(20);
    Step(2);
    EXPECT_EQ(volume->Color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(volume->Intensity(), 3);
    EXPECT_EQ(volume->Range(), 7);
    EXPECT_EQ(collider->Radius(), 7);
}

struct KindCase {
    const char* name;
    LightType type;
    // Chooses whether the volume's fields are set before the start; without that, Color{}, 0 and 0
    // are expected.
    bool edited;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class LightVolumeKindTest : public Testing::LightingScene, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LightVolumeKindTest, OtherLightsLeaveTheEditedSettingsRadiusAndLayer) {
    auto object = Engine::SceneObject::Create("Volume");
    // Layer 5 and radius 2.5 differ from the 30 and the range that a point light would bring, so
    // an overwrite shows up.
    object->SetLayer(5);
    auto volume = object->AddComponent<LightVolume>();
    // The Light and the collider were not added here; adding the volume brings them along. The
    // type has to change before Step, while the volume has not started.
    object->GetComponent<Engine::Light>()->SetType(GetParam().type);
    auto collider = object->GetComponent<Engine::SphereCollider>();
    collider->SetRadius(2.5f);
    if (GetParam().edited) {
        EditField(*volume, "_color", ColorJson({0, 1, 0, 1}));
        EditField(*volume, "_intensity", 4);
        EditField(*volume, "_range", 6);
    }
    Step();
    EXPECT_EQ(volume->Color(), (GetParam().edited ? Color{0, 1, 0, 1} : Color{}));
    EXPECT_EQ(volume->Intensity(), GetParam().edited ? 4 : 0);
    EXPECT_EQ(volume->Range(), GetParam().edited ? 6 : 0);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->Radius(), 2.5f);
    EXPECT_EQ(object->Layer(), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LightVolumeKindTest,
                         ::testing::Values(KindCase{"SpotEdited", LightType::Spot, true},
                                           KindCase{"DirectionalEdited", LightType::Directional, true},
                                           KindCase{"SpotNeverEdited", LightType::Spot, false}),
                         Testing::CaseName());

TEST_F(LightVolumeTest, OverlapsWithOtherCollidersAreIgnored) {
    auto volume = MakePointVolume({0, 0, 0}, {1, 1, 1, 1}, 1, 5);
    auto other = Engine::SceneObject::Create("Crate");
    other->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    MakePointVolume({1, 0, 0}, {1, 0, 0, 1}, 1, 5);
    Step(2);
    // The volumes reach 5 units around x = 0 and x = 1, so moving the crate to x = 50 ends the
    // overlaps, and both the beginning and the end must leave the log empty.
    other->GetTransform().SetPosition({50, 0, 0});
    Step(2);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{});
}

}  // namespace
