#include "Game/MapConstructor/LightVolume.h"

#include "Game/MapConstructor/LightProxy.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/NullReferenceException.h"

void LightVolume::Start() {
    _light = GetComponent<Engine::Light>();
    _collider = GetComponent<Engine::SphereCollider>();
    Engine::Deref(_collider).SetIsTrigger(true);
    const Engine::Light& light = Engine::Deref(_light);
    if (light.Type() != Engine::LightType::Point) return;
    _color = light.GetColor();
    _intensity = light.Intensity();
    _range = light.Range();
    _collider->SetRadius(_range);
    GetGameObject().SetLayer(kLightLayer);
}

void LightVolume::OnTriggerEnter(Engine::Collider& other) {
    auto proxy = other.GetComponent<LightProxy>();
    if (!proxy) return;
    proxy->AddVolume(std::static_pointer_cast<LightVolume>(shared_from_this()));
    proxy->Refresh();
}

void LightVolume::OnTriggerExit(Engine::Collider& other) {
    auto proxy = other.GetComponent<LightProxy>();
    if (!proxy) return;
    proxy->RemoveVolume(std::static_pointer_cast<LightVolume>(shared_from_this()));
    proxy->Refresh();
}
