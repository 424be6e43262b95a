#pragma once

#include <memory>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Frame/GameTimeWait.h"
#include "Platform/Engine/Frame/RealtimeWait.h"
#include "Platform/Engine/Frame/RoutineScheduler.h"
#include "Platform/Engine/Frame/StepCoroutine.h"
#include "Tools/Singleton/PersistentComponentSingleton.h"

namespace Zelvo::Tools::Routines {

// Runs a callback once after a delay, or again and again at an interval, in game or real time,
// on one persistent host component named "Routines".
class Routines final : public Singleton::PersistentComponentSingleton<Routines> {
    ZELVO_CLASS(Routines, Singleton::PersistentComponentSingleton<Routines>, "Zelvo::Tools::Routines")

public:
    using Callback = Engine::Delegate<void()>;

    // Each returns the routine's handle, or null once the host has been destroyed.
    //
    // A repeat first calls one interval after its start. Its next interval starts at the frame its
    // callback ran, with no catch-up for the part of a frame that overshot: 0.25 s repeats run 11
    // times in 3 s at 30 frames a second (every 8th frame) and 10 times at 10 (every 3rd frame).
    static Engine::RoutineHandle WaitForSeconds(float delay, Callback callback);
    static Engine::RoutineHandle WaitForSecondsRealtime(float delay, Callback callback);
    static Engine::RoutineHandle RepeatEverySeconds(float repeatDelay, Callback repeatCallback);
    static Engine::RoutineHandle RepeatEverySecondsRealtime(float repeatDelay, Callback repeatCallback);

    // Do nothing once the host has been destroyed; otherwise a null argument is refused with
    // Engine::NullReferenceException.
    static void Stop(const Engine::RoutineHandle& routine);
    static void Stop(const std::shared_ptr<Engine::StepSequence>& sequence);

protected:
    void OnDestroyed() override;

private:
    static Engine::RoutineHandle Start(Engine::StepCoroutine sequence);

    static Engine::StepCoroutine WaitInstructionRoutine(Engine::GameTimeWait yieldInstruction, Callback callback);
    static Engine::StepCoroutine WaitRoutine(Engine::RealtimeWait enumerator, Callback callback);
    static Engine::StepCoroutine RepeatRoutine(Engine::GameTimeWait yieldInstruction, Callback repeatCallback);
    static Engine::StepCoroutine RepeatRoutine(Engine::RealtimeWait enumerator, Callback repeatCallback);

    static inline bool _isDestroyed = false;
};

}  // namespace Zelvo::Tools::Routines
