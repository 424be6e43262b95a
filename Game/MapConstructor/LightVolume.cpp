/*
 * Turns a point light into a trigger of the same range and tells light proxies when they enter or
 * leave it. The light's settings are copied at start; the overlap callbacks then update the
 * proxy's list and ask it to recompute.
 */
#include "Game/MapConstructor/LightVolume.h"

#include "Game/MapConstructor/LightProxy.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Objects/SceneObject.h"

void LightVolume::OnStart() {
    _light = GetComponent<Engine::Light>();
    _collider = GetComponent<Engine::SphereCollider>();
    Engine::Deref(_collider).SetIsTrigger(true);
    const Engine::Light& light = Engine::Deref(_light);
    // For other light types the stored colour, intensity and range stay as they were, and so do
    // the radius and layer.
    if (light.Type() != Engine::LightType::Point) return;
    _color = light.GetColor();
    _intensity = light.Intensity();
    _range = light.Range();
    _collider->SetRadius(_range);
    GetSceneObject().SetLayer(kLightLayer);
}

void LightVolume::OnOverlapBegin(Engine::Collider& other) {
    auto proxy = other.GetComponent<LightProxy>();
    if (!proxy) return;
    proxy->AddVolume(std::static_pointer_cast<LightVolume>(shared_from_this()));
    proxy->Refresh();
}

void LightVolume::OnOverlapEnd(Engine::Collider& other) {
    auto proxy = other.GetComponent<LightProxy>();
    if (!proxy) return;
    proxy->RemoveVolume(std::static_pointer_cast<LightVolume>(shared_from_this()));
    proxy->Refresh();
}
