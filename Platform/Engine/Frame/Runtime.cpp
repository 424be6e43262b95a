#include "Platform/Engine/Frame/Runtime.h"

#include <algorithm>

#include "Platform/Engine/Frame/RoutineScheduler.h"
#include "Platform/Engine/Objects/Internal/Moments.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Physics.h"

namespace Engine {

namespace {
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

Runtime& Runtime::Get() {
    static auto* runtime = new Runtime();  // one per process, never torn down, like the engine
    return *runtime;
}

Runtime::Runtime()
    : clock_(std::make_shared<SteadyClock>()),
      scheduler_(std::make_unique<RoutineScheduler>()),
      physics_(std::make_unique<PhysicsWorld>()) {
    origin_ = clock_->Now();
    lastFrameReal_ = origin_;
}

void Runtime::SetClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    origin_ = clock_->Now();
    lastFrameReal_ = origin_;
}

void Runtime::RunFrame() {
    const double now = clock_->Now();
    unscaledDeltaTime_ = std::max(0.0, now - lastFrameReal_);
    lastFrameReal_ = now;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    gameTime_ += deltaTime_;
    ++frameCount_;

    RunPendingStarts();

    while (fixedTime_ + fixedDeltaTime_ <= gameTime_ + kGameTimeTolerance) {
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{inFixedStep_};
        ForEachActive([](Component& c) { Moments::Call(c, [](Component& x) { x.OnPhysicsStep(); }); });
        physics_->Step();
    }

    ForEachActive([](Component& c) { Moments::Call(c, [](Component& x) { x.OnFrame(); }); });
    scheduler_->Step();
    timers_.RunDue(RealtimeSinceStartup());
    mainThread_.Drain();

    auto destroying = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const auto& object : destroying) Object::DestroyNow(object);
}

void Runtime::RunPendingStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        auto component = pendingStart_[i].lock();
        if (!component || component->started_ || !component->enabledState_) continue;
        component->started_ = true;
        Moments::Call(*component, [](Component& c) { c.OnStart(); });
    }
    pendingStart_.clear();
}

void Runtime::Activated(Component& component) {
    component.activeIndex_ = active_.size();
    active_.push_back(&component);
    if (!component.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::Deactivated(Component& component) {
    if (component.activeIndex_ == kNoSlot) return;
    active_[component.activeIndex_] = nullptr;
    component.activeIndex_ = kNoSlot;
    ++holes_;
    if (iterating_ == 0) Compact();
}

void Runtime::Destroyed(Component& component) {
    scheduler_->StopAll(component);
    physics_->Forget(component);
}

void Runtime::Compact() {
    if (holes_ == 0 || holes_ * 4 < active_.size()) return;
    std::size_t next = 0;
    for (Component* component : active_) {
        if (!component) continue;
        component->activeIndex_ = next;
        active_[next++] = component;
    }
    active_.resize(next);
    holes_ = 0;
}

void Runtime::DeferDestroy(std::shared_ptr<Object> object) { pendingDestroy_.push_back(std::move(object)); }

}  // namespace Engine
