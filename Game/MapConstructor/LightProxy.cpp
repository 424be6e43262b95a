/*
 * Keeps one object's material tinted by the point lights around it. At start the node detaches
 * from its parent and from then on follows it in the physics step, while light volumes add and
 * remove themselves through their overlap callbacks. Movement, a changed material or a changed
 * volume list only sets a request flag. The blend runs at a later physics step, so several changes
 * cost one recompute. The result is written as an inverted colour, in which white means no light.
 */
#include "Game/MapConstructor/LightProxy.h"

#include <algorithm>
#include <cmath>

#include "Game/MapConstructor/LightVolume.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Rendering/EditorDrawing.h"

namespace {
constexpr const char* kProxyColorProperty = "_ProxyColor";
}  // namespace

void LightProxy::DescribeClass(Engine::ClassBuilder<LightProxy>& b) {
    using Engine::Access;
    constexpr unsigned kStoredHidden = Engine::kSerialized | Engine::kHiddenInEditor;
    // The start code dereferences both components.
    b.Require<Engine::SphereCollider, Engine::Rigidbody>();
    b.Field("_maxVolumes", &LightProxy::_maxVolumes, Access::Private, Engine::kSerialized);
    b.Field("_fade", &LightProxy::_fade, Access::Private, Engine::kSerialized);
    b.Field("_lastPosition", &LightProxy::_lastPosition, Access::Private, kStoredHidden);
    b.Field("_lastMaterial", &LightProxy::_lastMaterial, Access::Private, kStoredHidden);
    b.Field("_lightVolume", &LightProxy::_lightVolume, Access::Private, kStoredHidden);
    b.Field("_collider", &LightProxy::_collider, Access::Private, kStoredHidden);
    b.Field("_rigidbody", &LightProxy::_rigidbody, Access::Private, kStoredHidden);
    // From here on the fields carry no storage flag; the parent, the renderers and the offset are
    // looked up again at start.
    b.Field("_proxyColor", &LightProxy::_proxyColor, Access::Private);
    b.Field("_parent", &LightProxy::_parent, Access::Private);
    b.Field("_meshRenderer", &LightProxy::_meshRenderer, Access::Private);
    b.Field("_skinnedMeshRenderer", &LightProxy::_skinnedMeshRenderer, Access::Private);
    b.Field("_offset", &LightProxy::_offset, Access::Private);
    b.Field("_refreshDistance", &LightProxy::_refreshDistance, Access::Private);
    b.Field("_refreshRequest", &LightProxy::_refreshRequest, Access::Private);
}

void LightProxy::AddVolume(const std::shared_ptr<LightVolume>& volume) {
    // A volume is listed at most once, so a single removal is enough to drop it.
    if (std::find(_lightVolume.begin(), _lightVolume.end(), volume) == _lightVolume.end()) {
        _lightVolume.push_back(volume);
    }
}

void LightProxy::RemoveVolume(const std::shared_ptr<LightVolume>& volume) {
    const auto found = std::find(_lightVolume.begin(), _lightVolume.end(), volume);
    if (found != _lightVolume.end()) _lightVolume.erase(found);
}

void LightProxy::OnStart() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::SphereCollider>();
    // Kinematic, so that forces and gravity do not move the node; its position is set by hand in
    // the physics step.
    Engine::Deref(_rigidbody).SetIsKinematic(true);
    Engine::Deref(_collider).SetIsTrigger(true);
    _collider->SetRadius(kTriggerRadius);
    GetSceneObject().SetLayer(kLightLayer);

    Engine::Transform& transform = GetTransform();
    Engine::Transform* parent = transform.Parent();
    // The parent must be captured before the detach below, after which the transform no longer
    // leads to it.
    _parent = parent ? parent->GetSceneObject().SharedFromThis() : nullptr;
    const Engine::SceneObject& parentObject = Engine::Deref(_parent);
    _meshRenderer = parentObject.GetComponent<Engine::MeshRenderer>();
    _skinnedMeshRenderer = parentObject.GetComponent<Engine::SkinnedMeshRenderer>();
    // Taken while the node is still a child; afterwards it serves as the world-space offset from
    // the parent's position.
    _offset = transform.LocalPosition();
    transform.SetParent(nullptr, true);
}

void LightProxy::OnPhysicsStep() {
    // The node is no longer a child, so the parent's destruction does not take it along; it
    // removes itself here.
    if (Engine::IsNull(_parent)) {
        Engine::Object::Destroy(GetSceneObjectPtr());
        return;
    }
    // Served before the checks below, so a request they raise waits one step and is then computed
    // with the node already at its new place.
    if (_refreshRequest) {
        RefreshProxy();
        _refreshRequest = false;
    }
    // The offset follows the parent's position only, not its rotation or scale.
    const Engine::Vector3 target = _parent->GetTransform().Position() + _offset;
    // Squares are compared to spare a root: a distance of 0.1 means a threshold of 0.01. Small
    // movements add up, because the last position changes only when the node is moved.
    if ((target - _lastPosition).SqrMagnitude() > _refreshDistance * _refreshDistance) {
        _refreshRequest = true;
        GetTransform().SetPosition(target);
        _lastPosition = target;
    }
    if (Engine::IsAlive(_meshRenderer)) WatchMaterial(*_meshRenderer);
    if (Engine::IsAlive(_skinnedMeshRenderer)) WatchMaterial(*_skinnedMeshRenderer);
}

void LightProxy::WatchMaterial(Engine::Renderer& renderer) {
    const std::shared_ptr<Engine::Material>& material = renderer.GetMaterial();
    // Compares the pointers, not the contents: a swapped material needs the colour written again,
    // while an edit to the same material goes unnoticed.
    if (material != _lastMaterial) {
        _refreshRequest = true;
        _lastMaterial = material;
    }
}

void LightProxy::RefreshProxy() {
    // A destroyed volume may never see its overlap end reported; it leaves the list here.
    std::erase_if(_lightVolume, [](const std::shared_ptr<LightVolume>& volume) { return Engine::IsNull(volume); });

    const Engine::Vector3 position = GetTransform().Position();
    float sumR = 0;
    float sumG = 0;
    float sumB = 0;
    // Volumes count in the order they were added, not by distance, and those past the limit are
    // ignored. One skipped for its range still uses up a place.
    for (int i = 0; i < static_cast<int>(_lightVolume.size()) && i < _maxVolumes; ++i) {
        const LightVolume& volume = *_lightVolume[i];
        if (!(volume.Range() > 0)) continue;  // no weight can be had from a reach of zero or less
        const float distance = Engine::Vector3::Distance(position, volume.GetTransform().Position());
        // 1 at the light's centre and 0 at the edge of its reach: distance 5 in a range of 10
        // gives 0.5.
        const float weight = 1 - distance / volume.Range();
        const Engine::Color color = volume.Color();
        const float intensity = volume.Intensity();
        // The weight enters twice, so light falls off with its square: weight 0.5, red 1 and
        // intensity 2 add 0.25 * 0.5 * (0.5 * 2) = 0.125.
        sumR = sumR + 0.25f * weight * (weight * (color.r * intensity));
        sumG = sumG + 0.25f * weight * (weight * (color.g * intensity));
        sumB = sumB + 0.25f * weight * (weight * (color.b * intensity));
    }
    const float lengthSquared = (sumR * sumR + sumG * sumG) + sumB * sumB;
    // Only a sum longer than 1 is scaled down, which keeps its hue: (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8). Dimmer sums stay as they are.
    if (lengthSquared > 1) {
        const float length = std::sqrt(lengthSquared);
        sumR /= length;
        sumG /= length;
        sumB /= length;
    }
    // 0 keeps the full light and 1 removes it; the default 0.65 leaves 35 percent. The clamp stops
    // a stored value outside that range from amplifying the light or turning it negative.
    const float fade = std::clamp(_fade, 0.0f, 1.0f);
    const float litR = sumR + (0 - sumR) * fade;
    const float litG = sumG + (0 - sumG) * fade;
    const float litB = sumB + (0 - sumB) * fade;
    // Inverted: a lit red of 0.35 is stored as 0.65, and with no volumes the colour is plain
    // white.
    _proxyColor = {1 - litR, 1 - litG, 1 - litB, 1};

    if (Engine::IsAlive(_meshRenderer)) _meshRenderer->GetMaterial()->SetColor(kProxyColorProperty, _proxyColor);
    if (Engine::IsAlive(_skinnedMeshRenderer)) {
        _skinnedMeshRenderer->GetMaterial()->SetColor(kProxyColorProperty, _proxyColor);
    }
}

void LightProxy::OnDrawEditorView() {
    const Engine::Vector3 position = GetTransform().Position();
    int shown = 0;
    for (const auto& entry : _lightVolume) {
        // Only living volumes count towards the limit here, which matches the blend, where dead
        // ones are erased before counting.
        if (shown >= _maxVolumes) break;
        if (Engine::IsNull(entry)) continue;  // the next recompute drops it
        ++shown;
        const LightVolume& volume = *entry;
        if (!(volume.Range() > 0)) continue;
        const Engine::Vector3 center = volume.GetTransform().Position();
        const Engine::Color color = volume.Color();
        // The distance serves as alpha: the sphere is transparent when the proxy stands at the
        // light's centre and opaque at the edge of its reach.
        Engine::EditorDrawing::SetColor(
            {color.r, color.g, color.b, Engine::Vector3::Distance(position, center) / volume.Range()});
        Engine::EditorDrawing::DrawWireSphere(center, volume.Range());
    }
}
