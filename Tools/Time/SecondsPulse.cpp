#include "Tools/Time/SecondsPulse.h"

#include <exception>
#include <utility>

#include "Tools/Log/Log.h"
#include "Tools/Routines/Routines.h"

namespace Zelvo::Tools::Time {

void SecondsPulse::RegisterRepeatCallback(Callback pulseCallback) {
    if (Callbacks.Contains(pulseCallback)) return;
    Callbacks.Add(std::move(pulseCallback));
    if (!_pulseRoutine || !_pulseRoutine->IsRunning()) {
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

void SecondsPulse::OnRepeat() {
    try {
        Callbacks.CallAll();
    } catch (const std::exception& error) {
        Log::Log::Error(StaticClass(), error.what());
    } catch (...) {
        Log::Log::Error(StaticClass(), "A pulse callback failed with an error that is not a standard exception");
    }
}

}  // namespace Zelvo::Tools::Time
