/*
 * Advances real, game and fixed time and drives components through each frame. Components join the
 * active lists when activated and remember their slot in each, so leaving takes constant time.
 * Slots are emptied rather than erased while a pass may be running, and the lists are compacted
 * once no pass is.
 */
#include "Platform/Engine/Frame/Runtime.h"

#include <algorithm>

#include "Platform/Engine/Frame/RoutineScheduler.h"
#include "Platform/Engine/Objects/Internal/Moments.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Physics.h"

namespace Engine {

namespace {
// Marks a component as absent from a list.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

Runtime& Runtime::Get() {
    static auto* runtime = new Runtime();  // one per process, never torn down, like the engine
    return *runtime;
}

Runtime::Runtime()
    : clock_(std::make_shared<SteadyClock>()),
      scheduler_(std::make_unique<RoutineScheduler>(*this)),
      physics_(std::make_unique<PhysicsWorld>()) {
    origin_ = clock_->Now();
    lastFrameReal_ = origin_;
}

void Runtime::SetClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    origin_ = clock_->Now();
    // Measured on the new clock, so the next frame's delta does not mix readings of two clocks.
    lastFrameReal_ = origin_;
}

void Runtime::RunFrame() {
    const double now = clock_->Now();
    // A clock that moved backwards gives a zero delta, never a negative one.
    unscaledDeltaTime_ = std::max(0.0, now - lastFrameReal_);
    lastFrameReal_ = now;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    gameTime_ += deltaTime_;
    ++frameCount_;

    // Components enabled during a pass start before the next one, so that a start always comes first.
    for (RunPendingStarts(); fixedTime_ + fixedDeltaTime_ <= gameTime_ + kGameTimeTolerance; RunPendingStarts()) {
        // With 0.05 s of game time and 0.02 s steps, this runs at 0.02 and 0.04; the remaining
        // 0.01 carries over to later frames.
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        // Clears the flag even if a step throws; otherwise GameTime and DeltaTime would go on
        // reporting fixed-step values.
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{inFixedStep_};
        Moments::CallEachActive(ActiveList::PhysicsStep, [](Component& c) { c.OnPhysicsStep(); });
        physics_->Step();
    }

    Moments::CallEachActive(ActiveList::Frame, [](Component& c) { c.OnFrame(); });
    scheduler_->Step();
    timers_.RunDue(RealtimeSinceStartup());
    mainThread_.Drain();

    // Taken out first, so destructions deferred during this loop wait for the next frame and do
    // not alter the list being walked.
    auto destroying = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const auto& object : destroying) Object::DestroyNow(object);
}

void Runtime::RunPendingStarts() {
    // Indexed with the size read again each time, because a start moment may enable components
    // that append here.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        auto component = pendingStart_[i].lock();
        // Toggling a component can queue it twice, so started ones are skipped. A disabled one is
        // queued again when it is next activated.
        if (!component || component->started_ || !component->enabledState_) continue;
        component->started_ = true;
        Moments::Call(*component, [](Component& c) { c.OnStart(); });
    }
    pendingStart_.clear();
}

void Runtime::Activated(Component& component) {
    const ClassInfo& componentClass = component.GetClass();
    Enlist(component, ActiveList::Every);
    if (componentClass.hasFrameMoment) Enlist(component, ActiveList::Frame);
    if (componentClass.hasPhysicsStepMoment) Enlist(component, ActiveList::PhysicsStep);
    if (!component.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::Enlist(Component& component, ActiveList list) {
    auto& components = active_[static_cast<std::size_t>(list)].components;
    component.activeSlots_[static_cast<std::size_t>(list)] = components.size();
    components.push_back(&component);
}

void Runtime::Deactivated(Component& component) {
    for (std::size_t list = 0; list < kActiveLists; ++list) {
        std::size_t& slot = component.activeSlots_[list];
        if (slot == kNoSlot) continue;
        // Emptied in place, so the indices of a running pass and of other components stay valid.
        active_[list].components[slot] = nullptr;
        slot = kNoSlot;
        ++active_[list].holes;
    }
    if (iterating_ == 0) Compact();
}

void Runtime::Destroyed(Component& component) {
    scheduler_->StopAll(component);
    physics_->Forget(component);
}

void Runtime::Compact() {
    for (std::size_t list = 0; list < kActiveLists; ++list) CompactList(static_cast<ActiveList>(list));
}

void Runtime::CompactList(ActiveList list) {
    Slots& slots = active_[static_cast<std::size_t>(list)];
    // Compacts only when at least a quarter of the slots are holes: 3 of 16 wait, 4 of 16 do not.
    if (slots.holes == 0 || slots.holes * 4 < slots.components.size()) return;
    std::size_t next = 0;
    for (Component* component : slots.components) {
        if (!component) continue;
        component->activeSlots_[static_cast<std::size_t>(list)] = next;
        // Never overtakes the reading position, so the order of enabling is kept.
        slots.components[next++] = component;
    }
    slots.components.resize(next);
    slots.holes = 0;
}

void Runtime::DeferDestroy(std::shared_ptr<Object> object) { pendingDestroy_.push_back(std::move(object)); }

}  // namespace Engine
