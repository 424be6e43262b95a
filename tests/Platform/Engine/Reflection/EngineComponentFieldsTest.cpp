/*
 * Copies the serialized fields of one component onto another and checks that the settings made on
 * the first arrive at the second. A FieldsCase pairs an edit with a check for it, and Case<T>
 * wraps the typed lambdas so that the one test body can work on Engine::Component. The body makes
 * both components from the case's class info, edits the source and walks type.SerializedFields().
 * A setting whose field is not among them stays at its default on the target and fails the last
 * expectation.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/Navigation/NavMeshModifierVolume.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/BoxCollider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

// Copying the serialized fields, as cloning does, must carry every setting of the component.
struct FieldsCase {
    const char* name;
    // A function rather than the class info itself, so the description is asked for when the test
    // runs and not while the cases are built.
    const Engine::ClassInfo& (*type)();
    std::function<void(Engine::Component&)> edit;
    // Has to be false for a fresh component and true after edit, so an edit must pick values that
    // differ from the defaults.
    std::function<bool(const Engine::Component&)> edited;
    friend void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.name; }
};

class EngineComponentFieldsTest : public Testing::EngineTest, public ::testing::WithParamInterface<FieldsCase> {};

TEST_P(EngineComponentFieldsTest, SerializedFieldsCarryEverySetting) {
    const Engine::ClassInfo& type = GetParam().type();
    auto source = Engine::SceneObject::Create("Source")->AddComponent(type);
    auto target = Engine::SceneObject::Create("Target")->AddComponent(type);
    GetParam().edit(*source);
    // Without this, a check that the defaults already meet would pass even if nothing were copied.
    ASSERT_FALSE(GetParam().edited(*target));
    for (const Engine::FieldInfo* field : type.SerializedFields()) field->copy(*target, *source, {});
    EXPECT_TRUE(GetParam().edited(*target));
}

// T has to be spelled out at the call, since a lambda gives std::function nothing to deduce it
// from. The casts are unchecked and hold because the component comes from the same T::StaticClass
// that is stored beside them.
template <class T>
FieldsCase Case(const char* name, std::function<void(T&)> edit, std::function<bool(const T&)> edited) {
    return {name, &T::StaticClass, [edit](Engine::Component& c) { edit(static_cast<T&>(c)); },
            [edited](const Engine::Component& c) { return edited(static_cast<const T&>(c)); }};
}

// Compared by pointer, so the copied field must refer to this very material and not to an equal
// one.
const auto kMaterial = std::make_shared<Engine::Material>();

INSTANTIATE_TEST_SUITE_P(
    Components, EngineComponentFieldsTest,
    ::testing::Values(
        Case<Engine::SphereCollider>(
            "SphereCollider",
            [](auto& c) {
                c.SetIsTrigger(true);
                c.SetCenter({1, 2, 3});
                c.SetRadius(4);
            },
            [](const auto& c) {
                return c.IsTrigger() && c.Center() == Engine::Vector3{1, 2, 3} && c.Radius() == 4;
            }),
        Case<Engine::BoxCollider>(
            "BoxCollider",
            [](auto& c) {
                c.SetIsTrigger(true);
                c.SetCenter({1, 2, 3});
                c.SetSize({4, 5, 6});
            },
            [](const auto& c) {
                return c.IsTrigger() && c.Center() == Engine::Vector3{1, 2, 3} && c.Size() == Engine::Vector3{4, 5, 6};
            }),
        Case<Engine::Rigidbody>(
            "Rigidbody", [](auto& c) { c.SetIsKinematic(true); }, [](const auto& c) { return c.IsKinematic(); }),
        Case<Engine::Light>(
            "Light",
            [](auto& c) {
                c.SetType(Engine::LightType::Spot);
                c.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
                c.SetIntensity(5);
                c.SetRange(6);
            },
            [](const auto& c) {
                return c.Type() == Engine::LightType::Spot && c.GetColor() == Engine::Color{0.1f, 0.2f, 0.3f, 0.4f} &&
                       c.Intensity() == 5 && c.Range() == 6;
            }),
        Case<Engine::MeshRenderer>(
            "MeshRenderer", [](auto& c) { c.SetSharedMaterial(kMaterial); },
            [](const auto& c) { return c.GetSharedMaterial() == kMaterial; }),
        Case<Engine::NavMeshModifierVolume>(
            "NavMeshModifierVolume",
            [](auto& c) {
                c.SetCenter({1, 2, 3});
                c.SetSize({4, 5, 6});
            },
            [](const auto& c) {
                return c.Center() == Engine::Vector3{1, 2, 3} && c.Size() == Engine::Vector3{4, 5, 6};
            })),
    Testing::CaseName());

}  // namespace
