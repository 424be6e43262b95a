/*
 * Holds a copy of a light's colour, intensity and range beside a sphere collider, so that proxies
 * can blend from these values without touching the light. The copy is taken at start and read
 * through plain getters, while the overlap callbacks hand this volume to the proxies, which keep
 * shared pointers to it.
 */
#pragma once

#include <memory>

#include "Game/MapConstructor/LightLayer.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "Platform/Engine/Rendering/Light.h"

// The reach of a point light as a trigger: proxies that stand in it take its colour.
class LightVolume : public Engine::ScriptComponent {
    ZELVO_CLASS(LightVolume, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<LightVolume>& b) {
        using Engine::Access;
        b.Require<Engine::Light, Engine::SphereCollider>();
        b.Field("_color", &LightVolume::_color, Access::Private, Engine::kSerialized);
        b.Field("_intensity", &LightVolume::_intensity, Access::Private, Engine::kSerialized);
        b.Field("_range", &LightVolume::_range, Access::Private, Engine::kSerialized);
        b.Field("_collider", &LightVolume::_collider, Access::Private, Engine::kSerialized | Engine::kHiddenInEditor);
        b.Field("_light", &LightVolume::_light, Access::Private, Engine::kSerialized | Engine::kHiddenInEditor);
    }

    Engine::Color Color() const { return _color; }
    float Intensity() const { return _intensity; }
    // Proxies divide by this value and therefore skip a volume whose range is not above zero,
    // which is the default.
    float Range() const { return _range; }

protected:
    void OnStart() override;
    void OnOverlapBegin(Engine::Collider& other) override;
    void OnOverlapEnd(Engine::Collider& other) override;

private:
    Engine::Color _color{};
    float _intensity = 0;
    float _range = 0;
    std::shared_ptr<Engine::SphereCollider> _collider;
    std::shared_ptr<Engine::Light> _light;
};
