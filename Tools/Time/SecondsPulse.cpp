#include "Tools/Time/SecondsPulse.h"

#include <utility>

#include "Tools/Routines/Routines.h"

namespace Zelvo::Tools::Time {

void SecondsPulse::RegisterRepeatCallback(Callback pulseCallback) {
    if (Callbacks.Contains(pulseCallback)) return;
    Callbacks.Add(std::move(pulseCallback));
    if (!_pulseRoutine) {
        _pulseRoutine =
            Routines::Routines::RepeatEverySeconds(1.0f, Engine::Delegate<void()>::Bind<&SecondsPulse::OnRepeat>());
    }
}

void SecondsPulse::UnregisterRepeatCallback(const Callback& secondRepeatCallback) {
    Callbacks.Remove(secondRepeatCallback);
    if (Callbacks.Empty() && _pulseRoutine) {
        Routines::Routines::Stop(_pulseRoutine);
        _pulseRoutine = nullptr;
    }
}

void SecondsPulse::OnRepeat() { Callbacks.CallAll(); }

}  // namespace Zelvo::Tools::Time
