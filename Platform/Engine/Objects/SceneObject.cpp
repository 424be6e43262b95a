/*
 * Builds scene objects, attaches components to them and keeps each component's creation and enable
 * state in step with the hierarchy. Changes of activity, parent or component list end in
 * Moments::Sync, which compares recorded flags with the wanted state and runs just the moments
 * that are due. Handlers can change the hierarchy while it is being walked, so passes that run
 * them use copied lists and hold the object itself.
 */
#include "Platform/Engine/Objects/SceneObject.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Internal/Moments.h"
#include "Platform/Engine/Objects/Scene.h"

namespace Engine {

namespace {
// Moments may add or destroy components and children, so a pass walks a copy of the list. Most
// lists are short enough to copy without a heap allocation, which keeps activation cheap.
template <class T, class Visit>
void ForEachOfCopy(const std::vector<std::shared_ptr<T>>& list, Visit&& visit) {
    constexpr std::size_t kInline = 8;
    if (list.empty()) return;
    if (list.size() > kInline) {
        const std::vector<std::shared_ptr<T>> copy(list.begin(), list.end());  // visiting may change the list
        for (const auto& item : copy) visit(*item);
        return;
    }
    // The shared pointers in the copy also keep items alive that a handler removes. Eight items
    // still fit here; a ninth takes the heap path above.
    std::array<std::shared_ptr<T>, kInline> copy;
    const std::size_t count = list.size();
    std::copy(list.begin(), list.end(), copy.begin());
    for (std::size_t i = 0; i < count; ++i) visit(*copy[i]);
}
}  // namespace

bool Moments::RunsMoments(const Component& component) {
    return Application::IsPlaying() || component.GetClass().runsInEditMode;
}

// Repeating the call without a change of state does nothing, so callers may sync whole subtrees
// freely.
void Moments::Sync(Component& c) {
    if (c.IsDestroyed() || !c.sceneObject_) return;
    const bool runs = RunsMoments(c);
    // Creation needs an active object but not an enabled component. The flag is set before the
    // handler runs, so a nested sync can't create the component twice.
    if (runs && !c.created_ && c.sceneObject_->ActiveInHierarchy()) {
        c.created_ = true;
        Call(c, [](Component& x) { x.OnCreated(); });
    }
    // Worked out after OnCreated, because that handler may have switched the component or its
    // object off.
    const bool shouldBeEnabled = runs && c.created_ && c.IsActiveAndEnabled();
    if (shouldBeEnabled && !c.enabledState_) {
        c.enabledState_ = true;
        Runtime::Get().Activated(c);
        Call(c, [](Component& x) { x.OnEnabled(); });
    } else if (!shouldBeEnabled && c.enabledState_) {
        c.enabledState_ = false;
        Runtime::Get().Deactivated(c);
        Call(c, [](Component& x) { x.OnDisabled(); });
    }
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    auto object = std::make_shared<SceneObject>(Token{});
    object->SetName(std::move(name));
    Scene& scene = Scenes::ActiveScene();
    // The scene pointer and the root list entry belong together: Unlink uses the pointer to find
    // the list.
    object->scene_ = &scene;
    scene.AddRoot(object);
    return object;
}

std::shared_ptr<Component> SceneObject::GetComponent(const ClassInfo& componentClass) const {
    for (const auto& component : components_) {
        if (component->GetClass().IsSameOrSubclassOf(componentClass)) return component;
    }
    return nullptr;
}

// Companions are attached first, so they are already there when the new component's creation
// moment runs. If A requires B and B requires C, the order is C, B, A.
std::shared_ptr<Component> SceneObject::AddComponent(const ClassInfo& componentClass) {
    if (IsDestroyed()) throw std::logic_error("Cannot add a component to the destroyed object " + Name());
    for (auto required : componentClass.requiredComponents) {
        const ClassInfo& companion = *required();
        // A subclass of the companion already on the object satisfies the requirement, so no
        // second one is added.
        if (!GetComponent(companion)) AddComponent(companion);
    }
    std::shared_ptr<Component> component;
    if (componentClass.create) component = std::dynamic_pointer_cast<Component>(componentClass.create());
    if (!component) {
        throw std::invalid_argument("Cannot add " + componentClass.fullName + ": not a concrete component class");
    }
    component->SetName(Name());
    AttachComponent(component);
    return component;
}

void SceneObject::AttachComponent(const std::shared_ptr<Component>& component) {
    // The owner link and list entry must be in place before Sync, whose handlers may use the
    // object and look up sibling components.
    component->sceneObject_ = SharedFromThis();
    components_.push_back(component);
    Moments::Sync(*component);
    if (Application::IsEditor() && !Application::IsPlaying()) Editor::Validate(*component);
}

bool SceneObject::ActiveInHierarchy() const {
    if (IsDestroyed() || !activeSelf_) return false;
    const Transform* parent = transform_.Parent();
    // Recursion up the parents: one inactive ancestor makes the whole subtree inactive, whatever
    // its own flags say.
    return parent == nullptr || parent->GetSceneObject().ActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    RefreshActivation();
}

// An object's own components are synced before its children, so parents get their moments first.
void SceneObject::RefreshActivation() {
    auto self = SharedFromThis();
    ForEachOfCopy(components_, [](Component& component) { Moments::Sync(component); });
    ForEachOfCopy(transform_.children_, [](SceneObject& child) { child.RefreshActivation(); });
}

// Changes the scene pointers of the subtree only; the caller updates the root lists.
void SceneObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : transform_.children_) child->MoveToScene(scene);
}

void SceneObject::Dismantle() {
    if (IsDestroyed()) return;
    auto self = SharedFromThis();
    // Children go first, and each unlinks itself from children_, which is why a copy is walked.
    ForEachOfCopy(transform_.children_, [](SceneObject& child) { child.Dismantle(); });
    ForEachOfCopy(components_, [](Component& component) { component.Dismantle(); });
    components_.clear();
    // Must come before scene_ is cleared, since a top-level object needs that pointer to leave its
    // scene's root list. `self` keeps the object alive once the list lets go of it.
    transform_.Unlink();
    scene_ = nullptr;
    Object::Dismantle();
}

}  // namespace Engine
