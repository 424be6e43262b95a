#pragma once

#include "Platform/Engine/Core/CallbackRegistry.h"
#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Frame/RoutineScheduler.h"
#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Zelvo::Tools::Time {

// Calls its callbacks together once per second of game time, from one shared repeat of `Routines`
// that runs only while there are callbacks.
class SecondsPulse {
    ZELVO_STATIC_CLASS(SecondsPulse, "Zelvo::Tools::Time")

public:
    using Callback = Engine::Delegate<void()>;

    SecondsPulse() = delete;

    // A callback equal to one registered already is ignored; a null callback is refused.
    static void RegisterRepeatCallback(Callback pulseCallback);
    static void UnregisterRepeatCallback(const Callback& secondRepeatCallback);

private:
    // A callback that fails ends that pulse's pass; the failure goes to the log and the pulse goes on.
    static void OnRepeat();

    static inline Engine::CallbackRegistry<void()> Callbacks;
    static inline Engine::RoutineHandle _pulseRoutine;
};

}  // namespace Zelvo::Tools::Time
