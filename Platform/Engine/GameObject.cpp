/*
 * Builds game objects, attaches their components and keeps component moments in step with
 * activity. Attaching a component or switching an object leads to Moments::Sync, which compares
 * what a component was last told with what holds now and sends just the missing moments.
 * Activation changes and destruction both travel down through the transform's children, visiting
 * copies of the lists because moments may change them.
 */
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Moments.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Engine {

namespace {
// Moments may add or destroy components and children, so a pass walks a copy of the list. Most
// lists are short enough to copy without a heap allocation, which keeps activation cheap.
template <class T, class Visit>
void ForEachOfCopy(const std::vector<std::shared_ptr<T>>& list, Visit&& visit) {
    // The copy shares ownership, so an item that a moment removes stays alive until the pass ends
    // and is still visited. Eight items fit the array; nine go to a vector.
    constexpr std::size_t kInline = 8;
    if (list.empty()) return;
    if (list.size() > kInline) {
        const auto copy = list;
        for (const auto& item : copy) visit(*item);
        return;
    }
    std::array<std::shared_ptr<T>, kInline> copy;
    const std::size_t count = list.size();
    std::copy(list.begin(), list.end(), copy.begin());
    for (std::size_t i = 0; i < count; ++i) visit(*copy[i]);
}
}  // namespace

bool Moments::RunsMoments(const Component& component) {
    return Application::IsPlaying() || component.GetClass().runsInEditMode;
}

void Moments::Sync(Component& c) {
    // A component without an owner, or a destroyed one, gets nothing, so the owner link has to be
    // set before the first call.
    if (c.IsDestroyed() || !c.gameObject_) return;
    const bool runs = RunsMoments(c);
    if (runs && !c.awoken_ && c.gameObject_->ActiveInHierarchy()) {
        // Set before the call, so that a Sync started from inside Awake cannot run Awake a second
        // time.
        c.awoken_ = true;
        Call(c, [](Component& x) { x.Awake(); });
    }
    // Read after Awake, which may itself have switched the component or its object off; OnEnable
    // is then not sent.
    const bool shouldBeEnabled = runs && c.awoken_ && c.IsActiveAndEnabled();
    if (shouldBeEnabled && !c.enabledState_) {
        // The flag changes and the runtime is told before OnEnable runs, so a nested Sync sees the
        // component as already enabled.
        c.enabledState_ = true;
        Runtime::Get().Activated(c);
        Call(c, [](Component& x) { x.OnEnable(); });
    } else if (!shouldBeEnabled && c.enabledState_) {
        c.enabledState_ = false;
        Runtime::Get().Deactivated(c);
        Call(c, [](Component& x) { x.OnDisable(); });
    }
}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    auto object = std::make_shared<GameObject>(Token{});
    object->SetName(std::move(name));
    Scene& scene = SceneManager::ActiveScene();
    object->scene_ = &scene;
    scene.AddRoot(object);
    return object;
}

std::shared_ptr<Component> GameObject::GetComponent(const ClassInfo& componentClass) const {
    // The first match in order of attachment wins, and a component of a derived class counts as a
    // match.
    for (const auto& component : components_) {
        if (component->GetClass().IsSameOrSubclassOf(componentClass)) return component;
    }
    return nullptr;
}

std::shared_ptr<Component> GameObject::AddComponent(const ClassInfo& componentClass) {
    if (IsDestroyed()) throw std::logic_error("Cannot add a component to the destroyed object " + Name());
    // Companions are attached before the component that needs them, so its Awake can already find
    // them. One that is present, even as a subclass, is not added again.
    for (auto required : componentClass.requiredComponents) {
        const ClassInfo& companion = *required();
        if (!GetComponent(companion)) AddComponent(companion);
    }
    std::shared_ptr<Component> component;
    // A class without a factory and a factory whose product is no component both leave the pointer
    // null and end in the same error.
    if (componentClass.create) component = std::dynamic_pointer_cast<Component>(componentClass.create());
    if (!component) {
        throw std::invalid_argument("Cannot add " + componentClass.fullName + ": not a concrete component class");
    }
    component->SetName(Name());
    AttachComponent(component);
    return component;
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->gameObject_ = SharedFromThis();
    components_.push_back(component);
    Moments::Sync(*component);
    if (Application::IsEditor() && !Application::IsPlaying()) Editor::Validate(*component);
}

bool GameObject::ActiveInHierarchy() const {
    if (IsDestroyed() || !activeSelf_) return false;
    // One inactive ancestor is enough: an object with its own flag on, under a parent that is
    // switched off, yields false.
    const Transform* parent = transform_.Parent();
    return parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    auto self = SharedFromThis();
    ForEachOfCopy(components_, [](Component& component) { Moments::Sync(component); });
    // A child whose own flag is off is visited too, but its components stay inactive and so get no
    // moments.
    ForEachOfCopy(transform_.children_, [](GameObject& child) { child.RefreshActivation(); });
}

void GameObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : transform_.children_) child->MoveToScene(scene);
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Unlinking can drop the parent's owning pointer, so this one keeps the object alive to the
    // last line.
    auto self = SharedFromThis();
    ForEachOfCopy(transform_.children_, [](GameObject& child) { child.DestroyNow(); });
    ForEachOfCopy(components_, [](Component& component) { component.DestroyNow(); });
    components_.clear();
    transform_.Unlink();
    scene_ = nullptr;
    Object::DestroyNow();
}

}  // namespace Engine
