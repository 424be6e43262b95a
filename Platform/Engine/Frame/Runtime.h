#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Core/MainThread.h"
#include "Platform/Engine/Frame/Clock.h"
#include "Platform/Engine/Frame/TimerQueue.h"

namespace Engine {

class Component;
class Object;
class RoutineScheduler;
class PhysicsWorld;

// The engine: one per process. It owns the clock, the frame loop, the routine scheduler, physics
// and the main-thread queue.
class Runtime {
public:
    static Runtime& Get();

    // Replaces the real-time source; real time since start-up restarts from zero.
    void SetClock(std::shared_ptr<Clock> clock);
    const Clock& GetClock() const { return *clock_; }

    // One frame: the fixed physics steps that are due, the frame moments, the routine scheduler,
    // the timers due in real time, the main-thread queue and the deferred destructions. Pending
    // start moments run before each physics step and before the frame moments, so that a component
    // added anywhere in a frame starts before its first physics-step or frame moment.
    void RunFrame();

    MainThreadQueue& MainThread() { return mainThread_; }
    // Work due at a moment of real time since start-up (time scale does not apply).
    TimerQueue& Timers() { return timers_; }
    RoutineScheduler& Scheduler() { return *scheduler_; }
    PhysicsWorld& Physics() { return *physics_; }

    // Time, as the Time facade reports it.
    double RealtimeSinceStartup() const { return clock_->Now() - origin_; }
    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double seconds) { fixedDeltaTime_ = seconds; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long long FrameCount() const { return frameCount_; }

    // The components that are active and enabled, each list in order of enabling: every one, and
    // those whose class has a frame or a physics-step moment.
    enum class ActiveList : std::size_t { Every, Frame, PhysicsStep };
    // Visits the components of a list. Those enabled during the pass wait for the next one; those
    // disabled or destroyed during it are passed by.
    template <class F>
    void ForEachActive(ActiveList list, F&& visit);

    void DeferDestroy(std::shared_ptr<Object> object);

private:
    friend class Component;
    friend class SceneObject;
    friend class Application;
    friend class Moments;

    Runtime();
    void Activated(Component& component);
    void Deactivated(Component& component);
    void Destroyed(Component& component);
    void RunPendingStarts();
    void Compact();

    std::shared_ptr<Clock> clock_;
    double origin_ = 0;
    double lastFrameReal_ = 0;
    double gameTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;

    struct Slots {
        std::vector<Component*> components;  // slots are cleared when a component stops being active
        std::size_t holes = 0;
    };
    static constexpr std::size_t kActiveLists = 3;
    void Enlist(Component& component, ActiveList list);
    void CompactList(ActiveList list);

    Slots active_[kActiveLists];
    int iterating_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::shared_ptr<Object>> pendingDestroy_;

    MainThreadQueue mainThread_;
    TimerQueue timers_;
    std::unique_ptr<RoutineScheduler> scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
};

template <class F>
void Runtime::ForEachActive(ActiveList list, F&& visit) {
    ++iterating_;
    struct Done {
        Runtime& runtime;
        ~Done() {
            if (--runtime.iterating_ == 0) runtime.Compact();
        }
    } done{*this};
    const std::vector<Component*>& components = active_[static_cast<std::size_t>(list)].components;
    const std::size_t count = components.size();  // components enabled meanwhile wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = components[i]) visit(*component);
    }
}

// Game and real time, as components read it.
class Time {
public:
    static float GetTime() { return static_cast<float>(Runtime::Get().GameTime()); }
    static float DeltaTime() { return static_cast<float>(Runtime::Get().DeltaTime()); }
    static float UnscaledDeltaTime() { return static_cast<float>(Runtime::Get().UnscaledDeltaTime()); }
    static float FixedDeltaTime() { return static_cast<float>(Runtime::Get().FixedDeltaTime()); }
    static float TimeScale() { return static_cast<float>(Runtime::Get().TimeScale()); }
    static void SetTimeScale(float scale) { Runtime::Get().SetTimeScale(scale); }
    static float RealtimeSinceStartup() { return static_cast<float>(Runtime::Get().RealtimeSinceStartup()); }
    static double RealtimeSinceStartupAsDouble() { return Runtime::Get().RealtimeSinceStartup(); }
    static long long FrameCount() { return Runtime::Get().FrameCount(); }
};

}  // namespace Engine
