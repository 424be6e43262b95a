#pragma once

#include <memory>
#include <vector>

#include "Game/MapConstructor/LightLayer.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/SphereCollider.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

class LightVolume;

// A tiny trigger that follows the object it serves (its parent at start), collects the light volumes
// it stands in and writes their blended colour into the object's material as "_ProxyColor".
class LightProxy : public Engine::ScriptComponent {
    ZELVO_CLASS(LightProxy, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<LightProxy>& b);

    // Asks for a recompute at the next physics step.
    void Refresh() { _refreshRequest = true; }
    void AddVolume(const std::shared_ptr<LightVolume>& volume);
    void RemoveVolume(const std::shared_ptr<LightVolume>& volume);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDrawEditorView() override;

private:
    static constexpr float kTriggerRadius = 0.01f;

    void RefreshProxy();
    void WatchMaterial(Engine::Renderer& renderer);

    int _maxVolumes = 3;
    float _fade = 0.65f;
    Engine::Vector3 _lastPosition{};
    std::shared_ptr<Engine::Material> _lastMaterial;
    std::vector<std::shared_ptr<LightVolume>> _lightVolume;
    std::shared_ptr<Engine::SphereCollider> _collider;
    std::shared_ptr<Engine::Rigidbody> _rigidbody;
    Engine::Color _proxyColor{};
    std::shared_ptr<Engine::SceneObject> _parent;  // the node's object: the node lives inside it
    std::shared_ptr<Engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    Engine::Vector3 _offset{};
    float _refreshDistance = 0.1f;
    bool _refreshRequest = false;
};
