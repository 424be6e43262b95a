/*
 * Decides when a component counts as active, takes it apart, and gates the editor moments.
 * Switching a component goes through Moments::Sync, while Dismantle sends the closing moments
 * itself.
 */
#include "Platform/Engine/Objects/Component.h"

#include <algorithm>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Internal/Moments.h"
#include "Platform/Engine/Objects/SceneObject.h"

namespace Engine {

// Needs an attached component: the owner pointer is followed without a test.
Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return sceneObject_ && !IsDestroyed() && sceneObject_->ActiveInHierarchy() && IsEnabledSelf();
}

void Component::Dismantle() {
    if (IsDestroyed()) return;
    // Erasing the list entry may drop the last other owner, so this pointer keeps the component
    // alive until the base class is done; it is also the value searched for.
    auto self = shared_from_this();
    if (enabledState_) {
        enabledState_ = false;
        Runtime::Get().Deactivated(*this);
        Moments::Call(*this, [](Component& c) { c.OnDisabled(); });
    }
    // A component that never got its creation moment gets no OnDestroyed either. The owner link
    // and list entry are still in place while these moments run.
    if (created_) Moments::Call(*this, [](Component& c) { c.OnDestroyed(); });
    Runtime::Get().Destroyed(*this);
    if (sceneObject_) {
        auto& list = sceneObject_->components_;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
    Object::Dismantle();
}

void SwitchableComponent::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Moments::Sync(*this);
}

void Editor::Validate(Component& component) {
    if (!Application::IsEditor() || Application::IsPlaying()) return;
    Moments::Call(component, [](Component& c) { c.OnEditorValidate(); });
}

void Editor::DrawEditorView(Component& component) {
    if (!Application::IsEditor()) return;
    Moments::Call(component, [](Component& c) { c.OnDrawEditorView(); });
}

}  // namespace Engine
