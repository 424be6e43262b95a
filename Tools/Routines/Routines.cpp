#include "Tools/Routines/Routines.h"

#include <utility>

#include "Platform/Engine/Frame/Runtime.h"

namespace Zelvo::Tools::Routines {

Engine::RoutineHandle Routines::WaitForSeconds(float delay, Callback callback) {
    if (_isDestroyed) return nullptr;
    return Start(WaitInstructionRoutine(Engine::GameTimeWait(delay), std::move(callback)));
}

Engine::RoutineHandle Routines::WaitForSecondsRealtime(float delay, Callback callback) {
    if (_isDestroyed) return nullptr;
    return Start(WaitRoutine(Engine::RealtimeWait(delay), std::move(callback)));
}

Engine::RoutineHandle Routines::RepeatEverySeconds(float repeatDelay, Callback repeatCallback) {
    if (_isDestroyed) return nullptr;
    return Start(RepeatRoutine(Engine::GameTimeWait(repeatDelay), std::move(repeatCallback)));
}

Engine::RoutineHandle Routines::RepeatEverySecondsRealtime(float repeatDelay, Callback repeatCallback) {
    if (_isDestroyed) return nullptr;
    return Start(RepeatRoutine(Engine::RealtimeWait(repeatDelay), std::move(repeatCallback)));
}

void Routines::Stop(const Engine::RoutineHandle& routine) {
    if (_isDestroyed) return;
    auto host = Instance();
    Engine::Runtime::Get().Scheduler().Stop(*host, routine);
}

void Routines::Stop(const std::shared_ptr<Engine::StepSequence>& sequence) {
    if (_isDestroyed) return;
    auto host = Instance();
    Engine::Runtime::Get().Scheduler().Stop(*host, sequence);
}

void Routines::OnDestroyed() {
    Engine::Runtime::Get().Scheduler().StopAll(*this);
    _isDestroyed = true;
}

Engine::RoutineHandle Routines::Start(Engine::StepCoroutine sequence) {
    auto steps = std::make_shared<Engine::StepCoroutine>(std::move(sequence));
    auto host = Instance();
    return Engine::Runtime::Get().Scheduler().Start(*host, std::move(steps));
}

Engine::StepCoroutine Routines::WaitInstructionRoutine(Engine::GameTimeWait yieldInstruction, Callback callback) {
    co_yield yieldInstruction;
    if (callback) callback();
}

Engine::StepCoroutine Routines::WaitRoutine(Engine::RealtimeWait enumerator, Callback callback) {
    co_yield enumerator;
    if (callback) callback();
}

Engine::StepCoroutine Routines::RepeatRoutine(Engine::GameTimeWait yieldInstruction, Callback repeatCallback) {
    for (;;) {
        co_yield yieldInstruction;
        if (repeatCallback) repeatCallback();
    }
}

Engine::StepCoroutine Routines::RepeatRoutine(Engine::RealtimeWait enumerator, Callback repeatCallback) {
    for (;;) {
        co_yield enumerator;
        if (repeatCallback) repeatCallback();
    }
}

}  // namespace Zelvo::Tools::Routines
