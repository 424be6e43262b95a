#include "Platform/Engine/Component.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Moments.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return gameObject_ && !IsDestroyed() && gameObject_->ActiveInHierarchy() && IsEnabledSelf();
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    auto self = shared_from_this();
    if (enabledState_) {
        enabledState_ = false;
        Runtime::Get().Deactivated(*this);
        Moments::Call(*this, [](Component& c) { c.OnDisable(); });
    }
    if (awoken_) Moments::Call(*this, [](Component& c) { c.OnDestroy(); });
    Runtime::Get().Destroyed(*this);
    if (gameObject_) {
        auto& list = gameObject_->components_;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
    Object::DestroyNow();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Moments::Sync(*this);
}

void Editor::Validate(Component& component) {
    if (!Application::IsEditor() || Application::IsPlaying()) return;
    Moments::Call(component, [](Component& c) { c.OnValidate(); });
}

void Editor::DrawGizmosSelected(Component& component) {
    if (!Application::IsEditor()) return;
    Moments::Call(component, [](Component& c) { c.OnDrawGizmosSelected(); });
}

}  // namespace Engine
