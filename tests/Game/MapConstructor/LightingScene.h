/*
 * Supplies the fixture and helpers for tests of light proxies and light volumes. A test usually
 * builds a parent with renderers, hangs a proxy under it, places volumes around it, and calls Step
 * to let the components start and run. The Make functions only prepare objects, so results are to
 * be read after a step. MakeParent and MakeProxy also keep what they create in the fixture, where
 * later calls find it, while the volume makers just return theirs.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Game/MapConstructor/LightProxy.h"
#include "Game/MapConstructor/LightVolume.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "tests/Support/EngineTest.h"

namespace Testing {

// Sets a declared field from JSON, as the editor does when a value is edited.
inline void EditField(Engine::Inspectable& object, const std::string& name, const nlohmann::json& value) {
    // Goes through the class's declared fields and hands the value to the loader of the first one
    // with this name. An unknown name throws, so a renamed field fails the test instead of leaving
    // it to pass on defaults.
    for (const Engine::FieldInfo& field : object.GetClass().fields) {
        if (field.name == name) return field.load(object, value);
    }
    throw std::invalid_argument("no field " + name);
}

inline nlohmann::json ColorJson(Engine::Color c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

// Compares channel by channel, so a failure tells which one is off; the tolerance absorbs float
// rounding in blended colours.
inline void ExpectColorNear(Engine::Color actual, Engine::Color expected) {
    constexpr float kTolerance = 1e-6f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

inline void ExpectVectorNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    constexpr float kTolerance = 1e-5f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A served object with its renderers, a proxy under it, and light volumes around.
class LightingScene : public EngineTest {
protected:
    static constexpr const char* kProperty = "_ProxyColor";

    // One frame holding exactly one fixed step.
    void Step(int steps = 1) {
        // Advances once per step, so Step(2) gives two frames of 0.02 and not one frame of 0.04.
        for (int i = 0; i < steps; ++i) Advance(0.02);
    }

    // Call this before MakeProxy, which attaches the proxy to whatever parent_ holds at that time.
    // A renderer that is not asked for leaves its pointer as it was.
    std::shared_ptr<Engine::SceneObject> MakeParent(Engine::Vector3 position, bool mesh = true, bool skinned = false) {
        parent_ = Engine::SceneObject::Create("Served");
        parent_->GetTransform().SetPosition(position);
        if (mesh) mesh_ = parent_->AddComponent<Engine::MeshRenderer>();
        if (skinned) skinned_ = parent_->AddComponent<Engine::SkinnedMeshRenderer>();
        return parent_;
    }

    std::shared_ptr<LightProxy> MakeProxy(Engine::Vector3 localPosition = {}) {
        auto object = Engine::SceneObject::Create("Proxy");
        // Without a parent the proxy stays at the root, and its local position is then its
        // position in the world.
        if (parent_) object->GetTransform().SetParent(&parent_->GetTransform(), false);
        object->GetTransform().SetLocalPosition(localPosition);
        proxy_ = object->AddComponent<LightProxy>();
        return proxy_;
    }

    // Puts the settings on the Light, not on the volume, and leaves the light's type at its
    // default. The volume takes them over at its start, so step once before reading them from it.
    static std::shared_ptr<LightVolume> MakePointVolume(Engine::Vector3 position, Engine::Color color, float intensity,
                                                        float range) {
        auto object = Engine::SceneObject::Create("Volume");
        object->GetTransform().SetPosition(position);
        auto volume = object->AddComponent<LightVolume>();
        auto light = object->GetComponent<Engine::Light>();
        light->SetColor(color);
        light->SetIntensity(intensity);
        light->SetRange(range);
        return volume;
    }

    // A volume on a light of another kind: it keeps its edited settings and collider radius.
    static std::shared_ptr<LightVolume> MakeEditedVolume(Engine::LightType type, Engine::Vector3 position,
                                                         Engine::Color color, float intensity, float range,
                                                         float colliderRadius) {
        auto object = Engine::SceneObject::Create("Volume");
        object->GetTransform().SetPosition(position);
        auto volume = object->AddComponent<LightVolume>();
        // The type is changed before any step, so the volume already finds a light of this kind
        // when it starts.
        object->GetComponent<Engine::Light>()->SetType(type);
        EditField(*volume, "_color", ColorJson(color));
        EditField(*volume, "_intensity", intensity);
        EditField(*volume, "_range", range);
        object->GetComponent<Engine::SphereCollider>()->SetRadius(colliderRadius);
        return volume;
    }

    // Needs a parent made with mesh = true, since it reads through mesh_ without a null check.
    Engine::Color ProxyColor() const { return mesh_->GetMaterial()->GetColor(kProperty); }

    // Null until the matching Make function has run; a second call replaces the pointer.
    std::shared_ptr<Engine::SceneObject> parent_;
    std::shared_ptr<Engine::MeshRenderer> mesh_;
    std::shared_ptr<Engine::SkinnedMeshRenderer> skinned_;
    std::shared_ptr<LightProxy> proxy_;
};

}  // namespace Testing
